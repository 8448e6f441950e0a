// Compressed lexicons made from plain word lists for tests, and a main lexicon installed into the
// engine's own record for the length of one test.
#pragma once

#include <string>
#include <vector>

namespace qvtest {

// Writes basePath.li and basePath.ld holding `words` (lower-case letters and apostrophes). Words
// of two characters go to the short-word list; words of one character are ignored, as every
// compressed lexicon holds a, i and o anyway. Each word is coded in full, without skips.
void writeWordListLexicon(const std::vector<std::string>& words, const std::string& basePath);

// Opens the lexicon at `basePath` as the engine's main lexicon and, when the test ends, closes
// it and leaves the main lexicon empty again. Remembered main-lexicon verdicts are forgotten both
// ways, since they belong to the lexicon they were decoded from.
class MainLexiconInstall {
  public:
    explicit MainLexiconInstall(const std::string& basePath);
    ~MainLexiconInstall();
    MainLexiconInstall(const MainLexiconInstall&) = delete;
    MainLexiconInstall& operator=(const MainLexiconInstall&) = delete;

    bool opened() const { return opened_; }

  private:
    bool opened_ = false;
};

}  // namespace qvtest
