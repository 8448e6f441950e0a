/*
 * Finds lines by reading the file forward once from textStart and counting line feeds up to each
 * offset asked for, so requests in increasing order cost one pass over the file in all.
 */
#include "line_locator.h"

namespace quorvcheck {

LineLocator::LineLocator(const std::string& path, std::int64_t textStart)
    : file_(std::fopen(path.c_str(), "rb")) {
    if (file_ != nullptr && std::fseek(file_, static_cast<long>(textStart), SEEK_SET) != 0) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

LineLocator::~LineLocator() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

LineColumn LineLocator::locate(std::int64_t offset) {
    while (file_ != nullptr && offset_ < offset) {
        int c = getc_unlocked(file_);
        if (c == EOF) {
            break;
        }
        ++offset_;
        if (c == '\n') {
            ++line_;
            lineStart_ = offset_;
        }
    }
    // Example: offset 10 on a line that starts at text offset 7 is column 4.
    return {line_, offset - lineStart_ + 1};
}

}  // namespace quorvcheck
