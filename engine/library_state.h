// What the engine owns for as long as it is loaded: its status word and its main lexicon.
#pragma once

#include <cstdint>

#include "quorvlib.h"

namespace qv {

enum EngineStatus : int16_t {
    kStatusReady = 0,
    kStatusFileNotOpened = 1,
    kStatusOutOfMemory = 2,
    kStatusDamagedFile = 3,
};

// Records a failure. The status word is only ever set, never reset to ready.
void setStatus(EngineStatus status);
EngineStatus status();

// The main lexicon, all zero until start-up opens it.
CompressedLexicon& mainLexicon();

}  // namespace qv
