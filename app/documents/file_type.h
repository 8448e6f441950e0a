// Whether a file is opened as plain text or as a Write document, judged from its first bytes.
#pragma once

#include <cstdint>

#include "bounded_string.h"

namespace qv {

enum class FileType : std::int16_t { TextFile = 0, WriteFile = 1, UnknownFile = 2 };

// Looks at the file's first 128 bytes with every CR dropped and cut before the first Ctrl-Z: a
// Write identification word makes it a Write file, more printable bytes than others make it
// text, anything else (a tie, no bytes at all, a file that cannot be read or is not a regular
// file) is unknown. Never waits on a FIFO.
FileType detectFileType(const BoundedString& path);

}  // namespace qv
