// QV_VERSION: the version text and, for a large enough buffer, a notice kept scrambled in the
// library so that it does not show as plain text in the binary.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "quorvlib.h"

namespace {

constexpr char kVersion[] = "1.2";
constexpr unsigned char kScramble = 0x5A;
// A buffer of this size holds the version, a blank, the notice and the terminator.
constexpr std::size_t kNoticeBufferSize = 50;

template <std::size_t N>
constexpr std::array<unsigned char, N - 1> scramble(const char (&text)[N]) {
    std::array<unsigned char, N - 1> scrambled{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        scrambled[i] = static_cast<unsigned char>(text[i]) ^ kScramble;
    }
    return scrambled;
}

constexpr auto kScrambledNotice = scramble("Quorvel spelling engine, (c) 2026 Quorvel");
static_assert(sizeof kVersion - 1 + 1 + kScrambledNotice.size() + 1 <= kNoticeBufferSize,
              "version, blank, notice and terminator must fit in 50 bytes");

}  // namespace

extern "C" void QV_VERSION(char* buffer, int16_t size) {
    if (size < 1) {
        return;
    }
    std::size_t room = static_cast<std::size_t>(size) - 1;
    std::size_t versionLength = std::min(room, sizeof kVersion - 1);
    std::memcpy(buffer, kVersion, versionLength);
    std::memset(buffer + versionLength, 0, room - versionLength + 1);
    if (static_cast<std::size_t>(size) < kNoticeBufferSize) {
        return;
    }
    char* out = buffer + versionLength;
    *out++ = ' ';
    for (unsigned char scrambled : kScrambledNotice) {
        *out++ = static_cast<char>(scrambled ^ kScramble);
    }
    *out = '\0';
}
