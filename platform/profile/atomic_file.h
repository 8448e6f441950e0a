// Reading a small file whole and replacing it atomically: a reader sees either the old contents
// or the new ones, never a half-written file, even when the writer is interrupted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class ReadOutcome { Read, Missing, Failed };

struct FileContents {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::string bytes;  // when Read
};

// Reads a regular file whole. Missing: nothing exists at the path (or a dangling link).
// Failed: it exists but is not a regular file or cannot be read. Never blocks on a FIFO.
FileContents readWholeFile(const std::string& path);

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`.
// A symbolic link at `path` is followed, so the file it names is replaced and the link kept. The
// replaced file's permission bits are kept; a new file is readable and writable by its owner
// only. On any failure the temporary file is removed, `path` is left as it was, and the result
// is false.
bool replaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace qv
