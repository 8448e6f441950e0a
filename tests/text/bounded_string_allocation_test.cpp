// A string whose allocation fails must end the program with the failed condition, never carry
// on without a buffer. This program replaces every global allocation function with malloc/free
// (so the pairs match under the sanitizers) and can make the non-throwing array allocation, the
// one the string uses, fail on request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "bounded_string.h"

namespace {
// Read only by the non-throwing array new. Each death test sets it inside its EXPECT_DEATH
// statement, which runs in a child process, so the flag stays false in the process that goes on to
// the next check.
bool failArrayAllocations = false;

// A zero-size request asks malloc for one byte, so each new returns a usable non-null pointer. A
// malloc failure aborts instead of throwing, so only the flag can make an allocation yield null.
void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        std::abort();
    }
    return p;
}
}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    // This is the one allocation the tests can make fail. While the flag is set it returns null
    // without calling malloc.
    return failArrayAllocations ? nullptr : allocate(size);
}
// Every delete form frees with std::free to match the malloc in allocate. The sized forms ignore
// the size.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace qv {
namespace {

// Construction from text, default construction and copying each need a buffer, so each must die on
// the pChars assertion. The first pattern also pins the message to the string's own source file.
TEST(BoundedStringAllocationDeathTest, FailedConstructionEndsTheProgram) {
    EXPECT_DEATH(
        {
            failArrayAllocations = true;
            BoundedString s("text");
        },
        "Assertion failed: pChars != 0, file .*bounded_string.cpp");
    EXPECT_DEATH(
        {
            failArrayAllocations = true;
            BoundedString s;
        },
        "pChars != 0");
    // The original is built outside the death blocks, while allocation still works.
    const BoundedString original("text");
    EXPECT_DEATH(
        {
            failArrayAllocations = true;
            BoundedString copy(original);
        },
        "pChars != 0");
}

// "short" has an 8-byte buffer, and the longer text needs more. Assignment and append then fail on
// different assertions, pChars and p.
TEST(BoundedStringAllocationDeathTest, FailedGrowthEndsTheProgram) {
    BoundedString s("short");
    const BoundedString longer("a text that needs a larger buffer");
    EXPECT_DEATH(
        {
            failArrayAllocations = true;
            s = longer;
        },
        "pChars != 0");
    EXPECT_DEATH(
        {
            failArrayAllocations = true;
            s += longer;
        },
        "Assertion failed: p != 0");
}

// Forty characters give a 48-byte buffer, which holds "fits still fits" (15 characters and its
// NUL). The test survives only if neither operation allocates.
TEST(BoundedStringAllocationDeathTest, NoAllocationWhenTheBufferFits) {
    BoundedString s(std::string(40, 'x').c_str());
    const BoundedString first("fits");
    const BoundedString second(" still fits");
    failArrayAllocations = true;
    s = first;
    s += second;
    failArrayAllocations = false;
    EXPECT_STREQ(s.chars(), "fits still fits");
}

// Swap exchanges buffers without allocating, so b takes a's 32-byte buffer. Thirty characters plus
// the NUL still fit in it.
TEST(BoundedStringAllocationDeathTest, AssignClearAndSwapReuseBuffers) {
    BoundedString a(std::string(30, 'a').c_str());
    BoundedString b("short");
    failArrayAllocations = true;
    a.assign("token,", 5);
    EXPECT_STREQ(a.chars(), "token");
    swap(a, b);
    EXPECT_STREQ(a.chars(), "short");
    EXPECT_STREQ(b.chars(), "token");
    b.clear();
    EXPECT_STREQ(b.chars(), "");
    EXPECT_EQ(b.length(), 0);
    b.assign(std::string(30, 'z').c_str(), 30);
    failArrayAllocations = false;
    EXPECT_EQ(b.length(), 30);
}

// "x" starts with 8 bytes. Twenty characters need 21, which the size rule rounds up to 24.
TEST(BoundedStringAllocationDeathTest, AssignGrowsByTheSizeRule) {
    BoundedString s("x");
    s.assign("twenty characters!!!", 20);
    EXPECT_EQ(s.maxLen(), BoundedString::capacityFor(20));
    EXPECT_STREQ(s.chars(), "twenty characters!!!");
}

}  // namespace
}  // namespace qv
