/*
 * Prepares words for lookup and compares them. normaliseWord builds a zero-padded word cell,
 * lower-cases ASCII letters, and trims possessive endings. foldedCompare orders strings with ASCII
 * letters compared case-insensitively.
 */
#include "normalise.h"

#include <cstring>

#include "word_buffer.h"

namespace qv {

std::size_t copyIntoWordCell(char* cell, const char* text) {
    std::size_t length = strnlen(text, kMaxWordLength);
    std::memcpy(cell, text, length);
    // The buffer must hold kWordSize bytes, and kWordSize must be at least kMaxWordLength.
    std::memset(cell + length, 0, kWordSize - length);
    return length;
}

void lowerCaseAscii(char* text) {
    for (; *text != '\0'; ++text) {
        if (*text >= 'A' && *text <= 'Z') {
            *text = static_cast<char>(*text - 'A' + 'a');
        }
    }
}

std::size_t normaliseWord(const char* input, char* buffer) {
    if (*input == '\'') {
        ++input;
    }
    std::size_t length = copyIntoWordCell(buffer, input);
    // Only the text before the first blank is kept.
    if (const void* blank = std::memchr(buffer, ' ', length)) {
        std::size_t cut = static_cast<std::size_t>(static_cast<const char*>(blank) - buffer);
        std::memset(buffer + cut, 0, length - cut);
        length = cut;
    }
    lowerCaseAscii(buffer);
    // For example, "'Dog's day" loses the leading apostrophe, is cut at the blank to "Dog's", is
    // lowered to "dog's", and ends as "dog" with length 3.
    if (length >= 1 && buffer[length - 1] == '\'') {
        buffer[--length] = '\0';
    } else if (length >= 2 && buffer[length - 2] == '\'' && buffer[length - 1] == 's') {
        buffer[--length] = '\0';
        buffer[--length] = '\0';
    }
    return length;
}

namespace {

unsigned foldedByte(char c) {
    unsigned byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? byte - 'a' + 'A' : byte;
}

}  // namespace

int foldedCompare(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned left = foldedByte(*a);
        unsigned right = foldedByte(*b);
        // Bytes are compared as unsigned values. Comparison ends at the first difference or at a
        // shared terminator, so a prefix sorts before the longer string.
        if (left != right || left == 0) {
            return static_cast<int>(left) - static_cast<int>(right);
        }
    }
}

}  // namespace qv
