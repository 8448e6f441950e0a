/*
 * quorvlib.h - the public interface of the Quorvel spelling engine (libquorvlib).
 *
 * This header is the whole contract between the engine and its clients. A function or record that
 * does not appear here is not part of the engine's interface.
 *
 * General rules:
 *  - Texts are NUL-terminated single-byte strings. Case rules are ASCII only: A-Z and a-z are the
 *    only letters; bytes 128-255 are neither upper nor lower case.
 *  - Words travel in 26-byte buffers: at most 25 characters and a NUL. Longer text is cut.
 *  - Every record below lives in the caller's memory. The engine reads and edits it in place
 *    during a call and keeps no reference to it afterwards. It never allocates, grows or frees a
 *    caller's record, except the buckets of a compressed lexicon the caller asked it to open.
 *  - The engine takes no locks and is not reentrant: calls must not overlap.
 *  - Functions that take a word to check, suggest or remember first normalise it: one leading
 *    apostrophe dropped, at most 25 characters kept, cut at the first blank, A-Z lower-cased, then
 *    one trailing apostrophe dropped or else a trailing "'s" dropped.
 */
#ifndef QUORVLIB_H
#define QUORVLIB_H

#include <stdint.h>

#if defined(QV_BUILDING_LIBRARY)
#define QV_API __attribute__((visibility("default")))
#else
#define QV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* Slot kinds. Any other kind marks an empty slot that every operation skips. */
#define QV_KIND_WORD_ARRAY 0
#define QV_KIND_COMPRESSED 1

/* The two tags a LexiconSet must carry; a set with other tags is refused. */
#define QV_SET_MAGIC1 0x5349
#define QV_SET_MAGIC2 855

/* Size of every word buffer and word-array cell: 25 characters and a NUL. */
#define QV_WORD_SIZE 26

/* One lexicon reference. For kind 0, data points at the first of `capacity` 26-byte word cells
 * whose first `count` cells are in use, sorted case-insensitively, lower-case. For kind 1, data
 * points at a CompressedLexicon opened by QV_OPENCOMPRESSEDLEX; capacity and count are ignored. */
typedef struct LexiconSlot {
    int16_t kind;
    void *data;
    uint16_t capacity;
    uint16_t count;
} LexiconSlot;

/* The lexicons one check or suggestion consults. Filled by the caller, only read by the engine. */
typedef struct LexiconSet {
    uint16_t magic1;        /* QV_SET_MAGIC1 */
    uint16_t magic2;        /* QV_SET_MAGIC2 */
    LexiconSlot lexicon1;   /* first accepting lexicon */
    LexiconSlot lexicon2;   /* second accepting lexicon */
    LexiconSlot excluded;   /* a word found here is never accepted */
    int16_t suggestLevel;   /* how widely compressed lexicons are searched: 0 to 4 */
    int16_t useMainLexicon; /* nonzero: also consult the engine's main lexicon */
} LexiconSet;

/* One cell of a suggestion list. A NUL first byte marks an empty cell. */
typedef struct SuggestionEntry {
    char word[26];
    int16_t score; /* 0 to 100 */
} SuggestionEntry;

/* One entry of a remembered-word table. */
typedef struct RememberedWord {
    char word[26];        /* the normalised word */
    int16_t action;       /* the caller's code, stored as given */
    char replacement[26]; /* as given, case kept; empty when none was given */
} RememberedWord;

/* A bucket of coded words; its layout is private to the engine. */
typedef struct LexiconBucket LexiconBucket;

/* The in-memory form of a compressed lexicon. Hand QV_OPENCOMPRESSEDLEX a zero-filled record. */
typedef struct CompressedLexicon {
    char fragments[32][13];
    int16_t shortWordCount;
    uint16_t shortWords[200];
    LexiconBucket *buckets[729];
} CompressedLexicon;

#pragma pack(pop)

#ifdef __cplusplus
#define QV_STATIC_ASSERT static_assert
#else
#define QV_STATIC_ASSERT _Static_assert
#endif
QV_STATIC_ASSERT(sizeof(LexiconSlot) == 14, "LexiconSlot layout");
QV_STATIC_ASSERT(sizeof(LexiconSet) == 50, "LexiconSet layout");
QV_STATIC_ASSERT(sizeof(SuggestionEntry) == 28, "SuggestionEntry layout");
QV_STATIC_ASSERT(sizeof(RememberedWord) == 54, "RememberedWord layout");
QV_STATIC_ASSERT(sizeof(CompressedLexicon) == 6650, "CompressedLexicon layout");
#undef QV_STATIC_ASSERT

/*
 * QV_CHECKWORD: is the word spelled correctly?
 *
 * Normalises the word, then consults, in this order: the `excluded` slot (found: 0), the extra
 * word list read beside the main lexicon (found: 1, whatever useMainLexicon says), `lexicon1` and
 * `lexicon2` (found: 1), and finally the main lexicon when useMainLexicon is nonzero.
 * Returns 1 when the word is accepted, 0 when it is not. An empty normalised word (a lone
 * apostrophe, a text starting with a blank) is accepted. A set with wrong tags accepts nothing.
 */
QV_API int16_t QV_CHECKWORD(const LexiconSet *set, const char *word);

/*
 * QV_SUGGEST: propose replacements for a word.
 *
 * `list` points at `count` (at least 1) cells in the caller's memory, normally all emptied
 * (first byte NUL). The engine scores the words of `lexicon1`, `lexicon2` and, when
 * useMainLexicon is nonzero, the main lexicon against the normalised word, keeps the best in the
 * list, adds "left right" for every split of the word whose two halves QV_CHECKWORD accepts with
 * the same set, gives every proposal the case and the apostrophes of the word as passed, and
 * orders the list. Scores run from 0 to 100 (100: the same word). A word is listed once, with the
 * score it was first listed with; when the list is full, a proposal replaces the first cell of
 * the lowest score only if it scores higher. Afterwards the filled cells come first, by
 * descending score. Cells the caller left filled take part like proposals found by the search.
 * The `excluded` slot and the extra word list propose nothing, and proposals are not checked
 * against the exclusion lexicon; a split is proposed only when neither half is excluded.
 *
 * Word arrays are scanned whole. Compressed lexicons always propose their two-letter words and
 * "a" and "i", then as much more as suggestLevel asks:
 *   3  the words sharing the word's first three characters (and, when the lexicon has no word
 *      with the next third character, the rest of the bucket of the first two);
 *   2  every word sharing the first two characters, and those starting with the two swapped;
 *   1  every word whose first or second character is the word's first or second character;
 *   0  every word (the slowest);
 *   4  level 3, widened to 2, then 1, then 0 only while the narrower level has nothing to search;
 *   any other level: nothing more.
 * A split of a word of 25 characters does not fit a cell and is not proposed.
 *
 * Returns 0. Returns nonzero and leaves the list untouched when the set's tags are wrong. An
 * empty normalised word (a lone apostrophe, a text starting with a blank) and a count of 0 leave
 * the list untouched and return 0. Whatever the word, the engine reads and writes no memory of
 * the caller's beyond the `count` cells, and keeps the list for the length of the call only.
 * Calls must not overlap.
 */
QV_API int16_t QV_SUGGEST(const LexiconSet *set, const char *word, SuggestionEntry *list,
                          uint16_t count);

/*
 * QV_ADDTOLEX: insert a word into the caller's word array (slot kind 0).
 *
 * The word is taken as given, not normalised; it is stored cut to 25 characters and lower-cased,
 * at its place in the case-insensitive order. The slot's count is updated; the caller copies it
 * back to its own bookkeeping. Returns 1 when the word is in the array afterwards (inserted, or
 * already there, even in a full array); -1 when the slot is not a word array or the array is full.
 */
QV_API int16_t QV_ADDTOLEX(LexiconSlot *slot, const char *word);

/*
 * QV_DELFROMLEX: remove a word (compared case-insensitively, as given) from the caller's array.
 *
 * Returns 1 when the word was removed and the slot's count decremented; -1 when the slot is not a
 * word array, its data is null, its count exceeds its capacity, or the word is absent.
 */
QV_API int16_t QV_DELFROMLEX(LexiconSlot *slot, const char *word);

/*
 * QV_REMEMBERWORD: store the caller's decision about a word for the rest of a run.
 *
 * `table` holds `capacity` entries, of which `*count` are in use and kept sorted by the engine.
 * The word is normalised; the replacement (or null for none) is stored as given, cut to 25
 * characters. Returns 1 when stored (and *count incremented); -1 when the table is full or the
 * word is already remembered, in which case nothing changes.
 */
QV_API int16_t QV_REMEMBERWORD(RememberedWord *table, uint16_t capacity, uint16_t *count,
                               const char *word, int16_t action, const char *replacement);

/*
 * QV_FINDREMWORD: find a remembered word. Returns the index of its entry, 0 to count - 1, or -1.
 */
QV_API int16_t QV_FINDREMWORD(const RememberedWord *table, uint16_t count, const char *word);

/*
 * QV_OPENCOMPRESSEDLEX: open the compressed lexicon whose files are basePath + ".li" and ".ld".
 *
 * `lexicon` must be zero-filled. The engine allocates the lexicon's buckets; release them with
 * QV_CLOSECOMPRESSEDLEX, also after a failed open (which may leave some buckets attached).
 * Returns 1 when opened; -1 on failure, after setting the status word (see QV_STATUS) to
 * 1 (a file could not be opened), 2 (out of memory) or 3 (a file is damaged or short).
 */
QV_API int16_t QV_OPENCOMPRESSEDLEX(const char *basePath, CompressedLexicon *lexicon);

/*
 * QV_CLOSECOMPRESSEDLEX: release every bucket the record refers to. The record must not be used
 * again until it is zero-filled and opened anew.
 */
QV_API void QV_CLOSECOMPRESSEDLEX(CompressedLexicon *lexicon);

/*
 * QV_VERSION: write the engine's version text, "1.2", into `buffer` of `size` bytes.
 *
 * At most size - 1 characters are written and the text is always NUL-terminated; the rest of the
 * buffer's first size - 1 bytes is NUL-filled. A buffer of 50 bytes or more also receives a blank
 * and a notice after the version. A size below 1 writes nothing.
 */
QV_API void QV_VERSION(char *buffer, int16_t size);

/*
 * QV_STATUS: the engine's status word. 0: ready; 1: a lexicon file could not be found or opened;
 * 2: out of memory while loading a compressed lexicon; 3: a compressed lexicon file is damaged or
 * short. The status is set by the library's start-up and by QV_OPENCOMPRESSEDLEX and never reset.
 */
QV_API int16_t QV_STATUS(void);

/*
 * WEP: the library's exit hook. Releases nothing; returns 1.
 */
QV_API int16_t WEP(int16_t exitCode);

#ifdef __cplusplus
}
#endif

#endif /* QUORVLIB_H */
