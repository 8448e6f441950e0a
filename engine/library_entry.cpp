// Runs the engine's start-up when the shared library is loaded, before the program's main, and its
// exit hook when the library is unloaded. The exit hook releases nothing: the system reclaims the
// library's memory with the process.
#include "quorvlib.h"
#include "startup.h"

namespace {

__attribute__((constructor)) void startUpWhenLoaded() { qv::startUp(); }

__attribute__((destructor)) void exitWhenUnloaded() { WEP(0); }

}  // namespace
