/*
 * Fakes a failure in one chosen step of an atomic file replacement by wrapping mkostemp, fchmod,
 * write, fsync, close and rename at link time; each wrapper either sets errno and returns -1 or
 * hands the call to its __real_ twin. mkostemp records the temporary file's descriptor and path,
 * and the other wrappers fail only calls on that descriptor or path, so unrelated file work passes
 * through. failNext arms one failure and clears the flags, failsNow disarms it the first time it
 * matches so it fires once, and failureHappened reports whether it did.
 */
#include "failing_calls.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// The system's calls, reached through the names the linker gives the originals.
extern "C" {
int __real_mkostemp(char* pattern, int flags);
int __real_fchmod(int fd, mode_t mode);
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
}

namespace qvtest {

namespace {

// The one armed failure; failsNow sets it back to None when it fires.
FailingCall gArmed = FailingCall::None;
bool gHappened = false;
// The temporary file of the replacement under way.
int gTemporaryFd = -1;
// Name mkostemp filled into the pattern; close does not clear it, so rename still recognises the
// temporary after it is closed.
std::string gTemporaryPath;
// Whether PartialWrite has already let its half write through.
bool gPartWritten = false;

// True exactly once for the armed call: it disarms and records the failure, so later calls of the
// same kind go to the system.
bool failsNow(FailingCall call) {
    if (gArmed != call) {
        return false;
    }
    gArmed = FailingCall::None;
    gHappened = true;
    return true;
}

int fail(int error) {
    errno = error;
    return -1;
}

}  // namespace

// Clears gPartWritten so that a freshly armed PartialWrite starts again with its half write.
void failNext(FailingCall call) {
    gArmed = call;
    gHappened = false;
    gPartWritten = false;
}

bool failureHappened() {
    return gHappened;
}

}  // namespace qvtest

using qvtest::FailingCall;

// Fails before any file exists; on success the pattern now holds the real name, which is kept for
// rename.
extern "C" int __wrap_mkostemp(char* pattern, int flags) {
    if (qvtest::failsNow(FailingCall::CreateTemporary)) {
        return qvtest::fail(ENOSPC);
    }
    int fd = __real_mkostemp(pattern, flags);
    if (fd >= 0) {
        qvtest::gTemporaryFd = fd;
        qvtest::gTemporaryPath = pattern;
    }
    return fd;
}

extern "C" int __wrap_fchmod(int fd, mode_t mode) {
    if (fd == qvtest::gTemporaryFd && qvtest::failsNow(FailingCall::SetPermissions)) {
        return qvtest::fail(EPERM);
    }
    return __real_fchmod(fd, mode);
}

// With PartialWrite armed, the first write of more than one byte sends half, e.g. 45 bytes asked,
// 22 written, and stays armed; the next write to the temporary fails with ENOSPC and disarms.
extern "C" ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
    if (fd == qvtest::gTemporaryFd) {
        if (qvtest::failsNow(FailingCall::Write)) {
            return qvtest::fail(ENOSPC);
        }
        if (qvtest::gArmed == FailingCall::PartialWrite) {
            if (!qvtest::gPartWritten && count > 1) {
                qvtest::gPartWritten = true;
                return __real_write(fd, bytes, count / 2);
            }
            qvtest::failsNow(FailingCall::PartialWrite);
            return qvtest::fail(ENOSPC);
        }
    }
    return __real_write(fd, bytes, count);
}

extern "C" int __wrap_fsync(int fd) {
    if (fd == qvtest::gTemporaryFd && qvtest::failsNow(FailingCall::Flush)) {
        return qvtest::fail(EIO);
    }
    return __real_fsync(fd);
}

extern "C" int __wrap_close(int fd) {
    // The descriptor is forgotten before the real close, so a later file given the same number is
    // not taken for the temporary.
    const bool temporary = fd == qvtest::gTemporaryFd;
    if (temporary) {
        qvtest::gTemporaryFd = -1;
    }
    const int result = __real_close(fd);
    // The failure is reported only after the real close, so the descriptor is released either way.
    if (temporary && qvtest::failsNow(FailingCall::Close)) {
        return qvtest::fail(EIO);  // closed all the same, as the system does
    }
    return result;
}

extern "C" int __wrap_rename(const char* from, const char* to) {
    if (qvtest::gTemporaryPath == from && qvtest::failsNow(FailingCall::Rename)) {
        return qvtest::fail(EXDEV);
    }
    return __real_rename(from, to);
}
