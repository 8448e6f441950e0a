// A scratch directory for the files the fuzz targets hand to the code under test.
#pragma once

#include <string>
#include <string_view>

namespace qvfuzz {

// The process's own scratch directory, made on first use in $QV_FUZZ_SCRATCH, /dev/shm (kept in
// memory, so fuzzing does not wear the disk) or $TMPDIR, and removed with its files at exit.
const std::string& scratchDirectory();

// The path of `name` in the scratch directory.
std::string scratchPath(std::string_view name);

// Replaces the file at `path` with `bytes`; aborts when it cannot, since the run would then test
// nothing.
void writeFile(const std::string& path, std::string_view bytes);

// The whole file, or nothing when it cannot be read; `exists` tells which.
std::string readFile(const std::string& path, bool* exists = nullptr);

// Removes every file in the scratch directory.
void clearScratchDirectory();

// The names of the files in the scratch directory, sorted.
std::string scratchListing();

}  // namespace qvfuzz
