// Remembered verdicts of the main lexicon. Running text repeats a small set of words again and
// again; the main lexicon never changes once start-up has opened it, so the verdict decoded for a
// word the first time is the verdict for good, and a repeated word costs a hash and a compare
// instead of decoding a section of a bucket. Caller-owned lexicons may change between calls and
// are never cached.
#pragma once

#include <cstddef>

namespace qv {

// A fixed table of this many verdicts, one per slot; a word whose slot holds another word
// replaces it. Running English text has far fewer distinct words than this, so nearly every
// check of a repeated word is answered from the table.
inline constexpr std::size_t kVerdictCacheSlots = std::size_t{1} << 14;

// Whether the main lexicon holds a normalised word: exactly what findInCompressed answers for it.
int mainLexiconHolds(const char* word);

// The memory the table takes: fixed, part of the library's static data.
std::size_t verdictCacheBytes();

// Forgets every verdict. Start-up opens the main lexicon before any check, so the library never
// needs this; a test or tool that replaces the main lexicon's contents must call it.
void clearVerdictCache();

}  // namespace qv
