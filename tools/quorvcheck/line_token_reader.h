// Reads a stream line by line and cuts each line into tokens as a plain-text document does, while
// the line is still arriving: a line of any length is handled in fixed memory, and the offset of
// every token is counted in bytes from the start of its line.
#pragma once

#include <cstdint>
#include <cstdio>

#include "bounded_string.h"

namespace quorvcheck {

class LineTokenReader {
  public:
    // What peek answers at the end of the current line (its line feed or the end of the input).
    static constexpr int kEndOfLine = -1;

    // `input` is read from and never closed.
    explicit LineTokenReader(std::FILE* input) : input_(input) {}

    // Moves on to the next line, passing over whatever is left of the current one. False when
    // the input has no more lines.
    bool nextLine();
    // The next byte of the current line without taking it, or kEndOfLine.
    int peek() const { return next_; }
    // Takes the byte peek shows, unless the line is at its end.
    void take();
    // The next token of the current line and the offset of its first byte; false once the line
    // has no more tokens.
    bool nextToken(qv::BoundedString& token, std::int64_t& offset);

  private:
    // Reads the byte after the one taken; a line feed or the end of the input ends the line.
    void advance();

    std::FILE* input_;
    int next_ = kEndOfLine;
    // Offset of next_ in its line.
    std::int64_t offset_ = 0;
    bool inputEnded_ = false;
};

}  // namespace quorvcheck
