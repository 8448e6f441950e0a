#include "checker.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "document.h"
#include "precondition.h"
#include "preferences.h"
#include "text_rules.h"
#include "word_list.h"

namespace qv {

namespace {

// The suggestion levels: 4 searches progressively wider and is where the stepping ends.
constexpr std::int16_t kLevelSection = 3;
constexpr std::int16_t kLevelProgressive = 4;
constexpr int kPercent = 100;

LexiconSlot slotFor(WordList& list) {
    return {QV_KIND_WORD_ARRAY, list.cells(), list.capacity(), list.count()};
}

bool isUpperCaseLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Follows each token of the context.
const BoundedString kContextSeparator(" ");

}  // namespace

Checker::Checker(const Preferences& preferences, WordList& userLexicon,
                 WordList& supplementalLexicon, WordList& exclusionLexicon)
    : preferences_(preferences),
      userLexicon_(userLexicon),
      supplementalLexicon_(supplementalLexicon),
      exclusionLexicon_(exclusionLexicon),
      // Without memory for the table the checker still runs; remembering then tries to allocate
      // the table again and fails softly.
      rememberedWords_(new (std::nothrow) RememberedWord[kRememberedStep]),
      rememberedCapacity_(rememberedWords_ ? kRememberedStep : 0) {
    refillLexicons();
}

Checker::~Checker() = default;

void Checker::fillWordLists() {
    lexicons_.lexicon1 = slotFor(userLexicon_);
    lexicons_.lexicon2 = slotFor(supplementalLexicon_);
    lexicons_.excluded = slotFor(exclusionLexicon_);
}

void Checker::refillLexicons() {
    lexicons_.magic1 = QV_SET_MAGIC1;
    lexicons_.magic2 = QV_SET_MAGIC2;
    fillWordLists();
    lexicons_.suggestLevel = preferences_.alwaysSuggest ? kLevelProgressive : kLevelSection;
    lexicons_.useMainLexicon = 1;
}

void Checker::start(Document& document) {
    doc_ = &document;
    state_ = CheckState::Checking;
    rememberedCount_ = 0;
    counts_ = {};
    savedCounts_ = {};
    contextText_.clear();
    contextCount_ = 0;
    undoPos_ = -1;
    token_.clear();
    word_.clear();
    tokenEndsSentence_ = false;
    tokenIsAbbreviation_ = false;
}

bool Checker::readNextToken() {
    if (!doc_->readToken(token_, tokenPos_)) {
        return false;
    }
    const TokenRules rules = analyseToken(token_, word_);
    tokenIsAbbreviation_ = rules.abbreviation;
    tokenEndsSentence_ = rules.sentenceEnd;
    ++counts_.words;
    if (tokenEndsSentence_) {
        ++counts_.sentences;
    }
    counts_.syllables += rules.syllables;
    if (rules.syllables >= 3) {
        ++counts_.polysyllables;
    }
    return true;
}

bool Checker::skipsToken() const {
    if (tokenIsAbbreviation_) {
        return true;
    }
    // A capital at the start of a sentence is still checked.
    if (preferences_.ignoreCapWords && isUpperCaseLetter(word_.charAt(0)) &&
        !prevTokenEndsSentence_) {
        return true;
    }
    return preferences_.ignoreWordsWithNumbers && hasNumberOrSymbol(token_);
}

CheckState Checker::stopForAcceptedWord() const {
    if (preferences_.reportMixedCase && isMixedCase(word_)) {
        return CheckState::MixedCase;
    }
    if (preferences_.reportDoubledWords && word_.length() > 0 && word_ == prevWord_ &&
        !prevTokenEndsSentence_) {
        return CheckState::Doubled;
    }
    return CheckState::Checking;
}

CheckState Checker::applyRememberedWord() {
    const int index = QV_FINDREMWORD(rememberedWords_.get(), rememberedCount_, word_.chars());
    if (index < 0) {
        return CheckState::Misspelled;
    }
    const RememberedWord& entry = rememberedWords_[index];
    if (entry.action == kActionReplace) {
        doc_->replace(tokenPos_, static_cast<std::uint16_t>(token_.length()),
                      mergeReplacement(token_, entry.replacement));
        ++automaticSinceUndoPoint_;
    }
    return CheckState::Checking;
}

CheckState Checker::findNext() {
    require(state_ != CheckState::Done, "state != Done");
    require(doc_ != nullptr, "doc != 0");
    refillLexicons();
    state_ = CheckState::Checking;
    while (state_ == CheckState::Checking) {
        // The previous token and word take over the current ones' buffers; the next read
        // overwrites the old previous ones.
        swap(prevToken_, token_);
        swap(prevWord_, word_);
        prevTokenEndsSentence_ = tokenEndsSentence_;
        if (prevTokenEndsSentence_) {
            contextText_.clear();
            contextCount_ = 0;
        }
        if (!readNextToken()) {
            // Nothing was read, so the current token stays the last one of the document.
            token_ = prevToken_;
            word_ = prevWord_;
            state_ = CheckState::Done;
            break;
        }
        contextText_ += token_;
        contextText_ += kContextSeparator;
        contextCount_ += 2;
        if (contextCount_ > kContextLimit) {
            contextText_.clear();
            contextCount_ = 0;
        }
        if (skipsToken()) {
            continue;
        }
        state_ = QV_CHECKWORD(&lexicons_, word_.chars()) != 0 ? stopForAcceptedWord()
                                                              : applyRememberedWord();
        if (state_ == CheckState::Checking && counts_.words % kTokensPerSlice == 0) {
            state_ = CheckState::Paused;
        }
    }
    return state_;
}

std::int16_t Checker::checkWord(const BoundedString& word) {
    refillLexicons();
    return QV_CHECKWORD(&lexicons_, word.chars()) != 0 ? 2 : 1;
}

void Checker::suggest(const BoundedString& text, SuggestionList& list) {
    // The word lists may have been edited, and their cells moved, since the last findNext; the
    // slots are refreshed without touching the level this function steps.
    fillWordLists();
    const BoundedString word = extractWord(text);
    SuggestionEntry cells[SuggestionList::kCapacity] = {};
    QV_SUGGEST(&lexicons_, word.chars(), cells, SuggestionList::kCapacity);
    for (const SuggestionEntry& cell : cells) {
        if (cell.word[0] == '\0') {
            break;
        }
        list.add(cell.word, cell.score);
    }
    switch (lexicons_.suggestLevel) {
        case 3:
        case 2:
        case 1:
            --lexicons_.suggestLevel;
            break;
        case 0:
            lexicons_.suggestLevel = kLevelProgressive;
            break;
        default:
            break;
    }
}

void Checker::replace(const BoundedString& replacement) {
    require(state_ != CheckState::Done, "state != Done");
    require(doc_ != nullptr, "doc != 0");
    doc_->replace(tokenPos_, static_cast<std::uint16_t>(token_.length()),
                  mergeReplacement(token_, replacement));
    undoPos_ = tokenPos_;
    savedCounts_ = counts_;
    automaticSinceUndoPoint_ = 0;
}

bool Checker::replaceAll(const BoundedString& replacement) {
    replace(replacement);
    return remember(kActionReplace, replacement.chars());
}

bool Checker::ignoreAll() {
    return remember(kActionIgnore, nullptr);
}

bool Checker::remember(std::int16_t action, const char* replacement) {
    auto store = [&] {
        return QV_REMEMBERWORD(rememberedWords_.get(), rememberedCapacity_, &rememberedCount_,
                               word_.chars(), action, replacement) >= 0;
    };
    return store() || (growRememberedWords() && store());
}

bool Checker::growRememberedWords() {
    const int capacity = rememberedCapacity_ + kRememberedStep;
    if (capacity >= kRememberedLimit) {
        return false;
    }
    std::unique_ptr<RememberedWord[]> grown(new (std::nothrow) RememberedWord[capacity]);
    if (!grown) {
        return false;
    }
    std::copy_n(rememberedWords_.get(), rememberedCount_, grown.get());
    rememberedWords_ = std::move(grown);
    rememberedCapacity_ = static_cast<std::uint16_t>(capacity);
    return true;
}

void Checker::undo() {
    require(doc_ != nullptr, "doc != 0");
    // Words remembered by Replace All may have been replaced automatically after the explicit
    // replacement. Those records are withdrawn with it: the tokens are read again from the undo
    // point, and the remembered words are applied to them once more.
    for (int withdrawn = 0; withdrawn <= automaticSinceUndoPoint_; ++withdrawn) {
        doc_->undoReplace();
    }
    automaticSinceUndoPoint_ = 0;
    doc_->seek(undoPos_);
    contextText_.clear();
    contextCount_ = 0;
    counts_ = savedCounts_;
    undoPos_ = -1;
}

void Checker::context(BoundedString& text) {
    text = contextText_;
    if (doc_ == nullptr) {
        return;
    }
    const std::int32_t position = doc_->tell();
    BoundedString next;
    std::int32_t nextPos = 0;
    bool lastEndedSentence = tokenEndsSentence_;
    for (int appended = 0; doc_->readToken(next, nextPos); ++appended) {
        if (lastEndedSentence || appended == kContextLookahead) {
            break;
        }
        text += next;
        text += kContextSeparator;
        lastEndedSentence = isSentenceEnd(next);
    }
    doc_->seek(position);
}

void Checker::progress(std::int32_t& words, std::int16_t& percent) const {
    require(doc_ != nullptr, "doc != 0");
    words = counts_.words;
    // Worked out in 64 bits, so large documents do not overflow, and capped at 100: the position
    // after the end of the text lies one past its size. An empty document is read completely.
    const std::int64_t size = doc_->size();
    const std::int64_t share = size > 0 ? std::int64_t{doc_->tell()} * kPercent / size : kPercent;
    percent = static_cast<std::int16_t>(std::clamp<std::int64_t>(share, 0, kPercent));
}

void Checker::statistics(std::int32_t& words, std::uint16_t& sentences, float& grade,
                         float& fog) const {
    const Readability figures = readability(counts_);
    words = figures.words;
    sentences = figures.sentences;
    grade = figures.grade;
    fog = figures.fog;
}

void Checker::stop() {
    state_ = CheckState::Done;
    doc_ = nullptr;
}

}  // namespace qv
