// A word-list lexicon: the user, supplemental or exclusion lexicon in memory. It owns a word
// array (sorted 26-byte cells, lower-case, each word once) that the engine searches and keeps in
// order, and the name of the plain text file the words are kept in: one word per line, lines
// ending with CR LF; any white space separates words when the file is read.
#pragma once

#include <cstdint>
#include <memory>

#include "bounded_string.h"

namespace qv {

class WordList {
  public:
    // The array starts with this many cells and grows by as many at a time.
    static constexpr std::uint16_t kGrowthStep = 32;
    // The largest array that stays below 64 KB: 2496 cells of 26 bytes.
    static constexpr std::uint16_t kMaxCapacity = 2496;
    // A word in a lexicon file is read in pieces of at most this many characters.
    static constexpr int kMaxFileWordLength = 255;

    // A list holding the words of the file; a file that is missing or unreadable gives an empty
    // list. Not modified afterwards. When not even the first cells can be allocated the list
    // has capacity 0 and stays empty until an addWord manages to grow it.
    explicit WordList(const BoundedString& fileName);
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    // Merges the words of a lexicon file into the list. 1 when the file cannot be opened or
    // read (the list keeps the words read before the failure) or when a word cannot be added
    // because the list is full; else 0.
    int load(const BoundedString& fileName);
    // Writes the words in array order to the list's file, each followed by CR LF. The file is
    // replaced only once the new contents are completely on disk, so a failed save (1) leaves
    // the old file as it was, and `modified` too.
    int save();
    // Adds the word, cut to 25 characters and lower-cased; a word already held also succeeds.
    // Both mark the list modified. 1 when the list is full and cannot grow.
    int addWord(const BoundedString& word);
    // Removes the word (cut to 25 characters, compared without regard to case). 1, with
    // nothing changed, when the list does not hold it.
    int deleteWord(const BoundedString& word);
    // Enlarges the array by kGrowthStep cells, unless that passes kMaxCapacity or the memory
    // cannot be had. Whoever kept the address of the cells must take it anew.
    void grow();
    // Forgets every word; the cells and `modified` stay as they are.
    void clear() { count_ = 0; }

    // The word array: `capacity` cells of QV_WORD_SIZE bytes, the first `count` in use. Null
    // when the list has no cells.
    char* cells() { return cells_.get(); }
    const char* cells() const { return cells_.get(); }
    // The word in cell `index` (below `count`).
    const char* wordAt(std::uint16_t index) const;
    std::uint16_t capacity() const { return capacity_; }
    std::uint16_t count() const { return count_; }
    bool modified() const { return modified_; }

    void setFileName(const BoundedString& fileName) { fileName_ = fileName; }
    BoundedString getFileName() const { return fileName_; }

  private:
    std::unique_ptr<char[]> cells_;
    std::uint16_t capacity_ = 0;
    std::uint16_t count_ = 0;
    bool modified_ = false;
    BoundedString fileName_;
};

}  // namespace qv
