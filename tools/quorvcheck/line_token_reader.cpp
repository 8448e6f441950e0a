#include "line_token_reader.h"

#include <array>

#include "text_rules.h"

namespace quorvcheck {

bool LineTokenReader::nextLine() {
    while (next_ != kEndOfLine) {
        advance();
    }
    if (inputEnded_) {
        return false;
    }
    const int c = std::getc(input_);
    if (c == EOF) {
        inputEnded_ = true;
        return false;
    }
    offset_ = 0;
    next_ = c == '\n' ? kEndOfLine : c;
    return true;
}

void LineTokenReader::advance() {
    const int c = std::getc(input_);
    ++offset_;
    if (c == EOF) {
        inputEnded_ = true;
    }
    next_ = c == EOF || c == '\n' ? kEndOfLine : c;
}

void LineTokenReader::take() {
    if (next_ != kEndOfLine) {
        advance();
    }
}

bool LineTokenReader::nextToken(qv::BoundedString& token, std::int64_t& offset) {
    while (next_ != kEndOfLine && !qv::isTokenChar(static_cast<char>(next_))) {
        advance();
    }
    if (next_ == kEndOfLine) {
        return false;
    }
    offset = offset_;
    std::array<char, qv::kMaxTokenLength> buffer;
    int length = 0;
    while (next_ != kEndOfLine && qv::isTokenChar(static_cast<char>(next_)) &&
           length < qv::kMaxTokenLength) {
        buffer[static_cast<std::size_t>(length++)] = static_cast<char>(next_);
        advance();
    }
    // A document cutting a longer run consumes the byte after the cut, so the run's next token
    // starts one byte further on; the same text gives the same tokens here.
    if (length == qv::kMaxTokenLength) {
        take();
    }
    token.assign(buffer.data(), length);
    return true;
}

}  // namespace quorvcheck
