/*
 * Holds the engine's status word and main lexicon as file-level globals, shared by the engine and,
 * through QV_STATUS, by C callers.
 */
#include "library_state.h"

namespace qv {

namespace {

EngineStatus gStatus = kStatusReady;
CompressedLexicon gMainLexicon;

}  // namespace

void setStatus(EngineStatus newStatus) { gStatus = newStatus; }

EngineStatus status() { return gStatus; }

CompressedLexicon& mainLexicon() { return gMainLexicon; }

}  // namespace qv

extern "C" int16_t QV_STATUS(void) { return qv::status(); }

// Always returns 1 and releases nothing.
extern "C" int16_t WEP(int16_t /*exitCode*/) { return 1; }
