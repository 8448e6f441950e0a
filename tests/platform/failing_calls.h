// Makes one step of the next atomic file replacement fail: the file system calls that replacing a
// file makes are interposed at link time (the test links with -Wl,--wrap for each of them), and
// every call that is not the chosen one goes on to the system. Link `failing_calls` to use it.
#pragma once

#include <utility>

namespace qvtest {

enum class FailingCall {
    None,
    CreateTemporary,  // the temporary file cannot be made (a read-only or full directory)
    SetPermissions,   // its permission bits cannot be set
    Write,            // nothing can be written: the disk is full
    PartialWrite,     // half of the first write goes in, then the disk is full
    Flush,            // the data cannot be forced to the disk
    Close,            // closing reports a late write error
    Rename,           // the temporary file cannot take the file's name
};

// Every step that can fail, with the name a test reports it by.
inline constexpr std::pair<const char*, FailingCall> kEveryFailingStep[] = {
    {"create temporary", FailingCall::CreateTemporary},
    {"set permissions", FailingCall::SetPermissions},
    {"write", FailingCall::Write},
    {"partial write", FailingCall::PartialWrite},
    {"flush", FailingCall::Flush},
    {"close", FailingCall::Close},
    {"rename", FailingCall::Rename},
};

// Arms one failure for the next replacement; None disarms. The failure happens once.
void failNext(FailingCall call);

// Whether the armed failure has happened since failNext.
bool failureHappened();

}  // namespace qvtest
