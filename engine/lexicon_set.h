// Reading a LexiconSet: its tags and what each slot holds.
#pragma once

#include "quorvlib.h"

namespace qv {

bool hasRightTags(const LexiconSet& set);

// Whether a slot holds a normalised word; slots of unknown kind hold nothing.
bool slotHolds(const LexiconSlot& slot, const char* word);

// The verdict of QV_CHECKWORD for a word already normalised and a set whose tags are right.
int checkNormalisedWord(const LexiconSet& set, const char* word);

}  // namespace qv
