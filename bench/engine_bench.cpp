// Speed and memory of the engine against the main lexicon of the build: words checked per second
// over running English text, time per suggestion at each level for common misspellings, and the
// main lexicon's load time and memory.
//
//   engine_bench [benchmark options] [--corpus=<file or folder of English text>]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compressed_lexicon.h"
#include "extra_word_list.h"
#include "lexicon_bucket.h"
#include "library_state.h"
#include "misspellings.h"
#include "normalise.h"
#include "quorvlib.h"
#include "text_corpus.h"
#include "verdict_cache.h"
#include "word_buffer.h"

namespace {

constexpr uint16_t kListCells = 32;  // the list the application passes
constexpr uint16_t kWordArrayCells = 32;

std::string gCorpusPath = QV_BENCH_TEXT_DIR;

const qvbench::TextCorpus& corpus() {
    static const qvbench::TextCorpus loaded = qvbench::loadTextCorpus(gCorpusPath);
    return loaded;
}

// The set the application's checker passes: its user, supplemental and exclusion word arrays
// (empty here) and the main lexicon.
struct CheckerSet {
    CheckerSet() {
        LexiconSlot empty = {QV_KIND_WORD_ARRAY, cells.data(), kWordArrayCells, 0};
        set = {QV_SET_MAGIC1, QV_SET_MAGIC2, empty, empty, empty, 4, 1};
    }
    std::vector<char> cells = std::vector<char>(kWordArrayCells * QV_WORD_SIZE, '\0');
    LexiconSet set{};
};

void reportWords(benchmark::State& state, std::size_t words) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words));
    state.counters["words"] = static_cast<double>(words);
    state.counters["MB"] = static_cast<double>(corpus().bytes) / 1e6;
}

// QV_CHECKWORD over the corpus, exactly as a checker asks: normalising, consulting every slot,
// and the main lexicon with its remembered verdicts.
void BM_CheckRunningText(benchmark::State& state) {
    const std::vector<std::string>& words = corpus().words;
    if (words.empty()) {
        state.SkipWithError("no text read for the corpus");
        return;
    }
    CheckerSet checker;
    qv::clearVerdictCache();
    int64_t accepted = 0;
    for (auto _ : state) {
        for (const std::string& word : words) {
            accepted += QV_CHECKWORD(&checker.set, word.c_str());
        }
    }
    benchmark::DoNotOptimize(accepted);
    reportWords(state, words.size());
    state.counters["accepted%"] = 100.0 * static_cast<double>(accepted) /
                                  static_cast<double>(state.iterations() * words.size());
}
BENCHMARK(BM_CheckRunningText)->Unit(benchmark::kMillisecond);

// The main lexicon alone, decoding a section for every word and remembering nothing: what each
// check would cost without the verdict cache.
void BM_CheckRunningTextDecodingEveryWord(benchmark::State& state) {
    const std::vector<std::string>& words = corpus().words;
    if (words.empty()) {
        state.SkipWithError("no text read for the corpus");
        return;
    }
    int64_t accepted = 0;
    for (auto _ : state) {
        for (const std::string& word : words) {
            char normalised[qv::kWordSize];
            if (qv::normaliseWord(word.c_str(), normalised) > 0) {
                accepted += qv::findInCompressed(qv::mainLexicon(), normalised);
            }
        }
    }
    benchmark::DoNotOptimize(accepted);
    reportWords(state, words.size());
}
BENCHMARK(BM_CheckRunningTextDecodingEveryWord)->Unit(benchmark::kMillisecond);

// QV_SUGGEST for every common misspelling at one level, into an emptied list of 32 cells.
void BM_Suggest(benchmark::State& state) {
    CheckerSet checker;
    checker.set.suggestLevel = static_cast<int16_t>(state.range(0));
    std::span<const char* const> misspellings = qvbench::commonMisspellings();
    std::vector<SuggestionEntry> cells(kListCells);
    for (auto _ : state) {
        for (const char* word : misspellings) {
            std::memset(cells.data(), 0, cells.size() * sizeof(SuggestionEntry));
            QV_SUGGEST(&checker.set, word, cells.data(), kListCells);
            benchmark::DoNotOptimize(cells.data());
        }
    }
    const auto count = static_cast<double>(misspellings.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(misspellings.size()));
    state.counters["per_suggestion"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Suggest)
    ->ArgName("level")
    ->Arg(3)
    ->Arg(4)
    ->Arg(2)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

struct LexiconMemory {
    std::size_t buckets = 0;
    std::size_t bucketRecords = 0;
    std::size_t codedBytes = 0;
};

LexiconMemory memoryOf(const CompressedLexicon& lexicon) {
    LexiconMemory memory;
    // Indexing, not a range over the array: the packed record leaves it unaligned.
    for (int number = 0; number < kBucketCount; ++number) {
        if (const LexiconBucket* bucket = lexicon.buckets[number]) {
            ++memory.buckets;
            memory.bucketRecords += sizeof(LexiconBucket);
            memory.codedBytes += bucket->dataLength;
        }
    }
    return memory;
}

// Opening the main lexicon as start-up does, and what it then holds.
void BM_LoadMainLexicon(benchmark::State& state) {
    for (auto _ : state) {
        auto lexicon = std::make_unique<CompressedLexicon>();
        if (qv::openCompressedLexicon(QV_MAIN_LEXICON, *lexicon) != 1) {
            state.SkipWithError("the main lexicon did not open");
        }
        qv::readExtraWordList(QV_MAIN_LEXICON);
        benchmark::DoNotOptimize(lexicon.get());
        state.PauseTiming();
        qv::closeCompressedLexicon(*lexicon);
        state.ResumeTiming();
    }
    LexiconMemory memory = memoryOf(qv::mainLexicon());
    state.counters["buckets"] = static_cast<double>(memory.buckets);
    state.counters["coded_bytes"] = static_cast<double>(memory.codedBytes);
    state.counters["bucket_record_bytes"] = static_cast<double>(memory.bucketRecords);
    state.counters["lexicon_record_bytes"] = sizeof(CompressedLexicon);
    state.counters["verdict_cache_bytes"] = static_cast<double>(qv::verdictCacheBytes());
}
BENCHMARK(BM_LoadMainLexicon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    constexpr std::string_view kCorpusOption = "--corpus=";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with(kCorpusOption)) {
            gCorpusPath = std::string(argument.substr(kCorpusOption.size()));
        } else {
            std::fprintf(stderr, "engine_bench: unknown option: %s\n", argv[i]);
            return 2;
        }
    }
    if (qv::openCompressedLexicon(QV_MAIN_LEXICON, qv::mainLexicon()) != 1) {
        std::fprintf(stderr, "engine_bench: %s: the main lexicon did not open\n", QV_MAIN_LEXICON);
        return 1;
    }
    qv::readExtraWordList(QV_MAIN_LEXICON);
    benchmark::AddCustomContext("corpus", gCorpusPath);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
