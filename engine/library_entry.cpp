// Runs the engine's start-up when the shared library is loaded, before the program's main.
#include "startup.h"

namespace {

__attribute__((constructor)) void startUpWhenLoaded() { qv::startUp(); }

}  // namespace
