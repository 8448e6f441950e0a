// Turns text offsets of a document, met in increasing order, into 1-based line and column
// numbers by reading the document's file alongside the checker.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace quorvcheck {

struct LineColumn {
    std::int64_t line;
    std::int64_t column;
};

class LineLocator {
  public:
    // `textStart` is the file offset of text offset 0.
    LineLocator(const std::string& path, std::int64_t textStart);
    ~LineLocator();
    LineLocator(const LineLocator&) = delete;
    LineLocator& operator=(const LineLocator&) = delete;

    // The line and column of a text offset at or after the last one asked for.
    LineColumn locate(std::int64_t offset);

  private:
    std::FILE* file_;
    std::int64_t offset_ = 0;  // text offset of the next byte to read
    std::int64_t line_ = 1;
    std::int64_t lineStart_ = 0;  // text offset where the current line starts
};

}  // namespace quorvcheck
