// QV_CHECKWORD: the order in which a check consults its lexicons. The exclusion lexicon wins over
// every other source; a word is accepted as soon as any accepting source holds it.
#include "compressed_lexicon.h"
#include "extra_word_list.h"
#include "lexicon_set.h"
#include "normalise.h"
#include "verdict_cache.h"
#include "word_array.h"
#include "word_buffer.h"

namespace qv {

bool hasRightTags(const LexiconSet& set) {
    return set.magic1 == QV_SET_MAGIC1 && set.magic2 == QV_SET_MAGIC2;
}

bool slotHolds(const LexiconSlot& slot, const char* word) {
    switch (slot.kind) {
        case QV_KIND_WORD_ARRAY:
            return findInWordArray(slot, word);
        case QV_KIND_COMPRESSED:
            return findInCompressed(*static_cast<const CompressedLexicon*>(slot.data), word) != 0;
        default:
            return false;
    }
}

int checkNormalisedWord(const LexiconSet& set, const char* word) {
    if (slotHolds(set.excluded, word)) {
        return 0;
    }
    if (findInExtraWordList(word) || slotHolds(set.lexicon1, word) ||
        slotHolds(set.lexicon2, word)) {
        return 1;
    }
    return set.useMainLexicon != 0 && mainLexiconHolds(word) != 0;
}

}  // namespace qv

extern "C" int16_t QV_CHECKWORD(const LexiconSet* set, const char* word) {
    char normalised[qv::kWordSize];
    if (qv::normaliseWord(word, normalised) == 0) {
        return 1;
    }
    if (!qv::hasRightTags(*set)) {
        return 0;
    }
    return static_cast<int16_t>(qv::checkNormalisedWord(*set, normalised));
}
