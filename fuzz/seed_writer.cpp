// Writes the binary seeds of the fuzz targets from the project's own fixtures:
//   <seeds>/compressed_lexicon/  the compressed lexicon files quorvlex made from the golden word
//                                list (index, data and extra word list in one input);
//   <seeds>/write_document/      Write documents laid out by the tests' Write file builder.
// Each seed ends with the bytes the document targets read their corrections from.
//
//   fuzz_seed_writer <seeds folder> <base path of the golden lexicon files>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "write_file_builder.h"

namespace {

namespace fs = std::filesystem;

// Correct every second token by a mix of texts, withdraw nothing, keep a backup: the last bytes
// of a document seed, as the document targets read them from the end of their input.
const std::string kCorrectionBytes("\x01\x02\x03\x01", 4);

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good();
}

std::string sizeField(std::size_t size) {
    std::string field(4, '\0');
    for (int i = 0; i < 4; ++i) {
        field[static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    }
    return field;
}

bool writeLexiconSeed(const fs::path& folder, const std::string& base) {
    const std::string index = readFile(base + ".li");
    const std::string data = readFile(base + ".ld");
    const std::string extra = readFile(base + ".lf");
    if (index.empty() || data.empty()) {
        std::fprintf(stderr, "fuzz_seed_writer: %s: no lexicon files\n", base.c_str());
        return false;
    }
    return writeSeed(folder, "golden",
                     sizeField(index.size()) + sizeField(data.size()) + index + data + extra);
}

// Layouts that reach every part of a Write file: runs over several pages, footnotes, sections
// with and without properties, the page table, a picture and an object in the text.
std::vector<std::pair<std::string, qvtest::WriteFileLayout>> writeLayouts() {
    std::vector<std::pair<std::string, qvtest::WriteFileLayout>> layouts;
    layouts.emplace_back("helo", qvtest::simpleLayout("Helo world\r\n"));

    std::string prose;
    while (prose.size() < 700) {
        prose += "Teh quick brown fox jumps over teh lazy dog.\r\n";
    }
    qvtest::WriteFileLayout spread = qvtest::simpleLayout(prose);
    spread.characterRunsPerPage = 3;
    spread.paragraphRunsPerPage = 2;
    spread.footnotePages = 1;
    spread.sectionPropertyPages = 2;
    spread.sectionsPerPage = 2;
    spread.pageEntriesPerPage = 3;
    spread.sections = {{0, true}, {92, false}, {184, true}};
    spread.pageEntries = {{1, 0}, {2, 300}, {3, 600}};
    layouts.emplace_back("pages", spread);

    const std::string objects = "teh picture\r\n" + qvtest::embeddedObject(0xE3, 40, 60, 100) +
                                "\r\n" + qvtest::embeddedObject(0xE4, 41, 20, 61) +
                                "\r\nteh end\r\n";
    qvtest::WriteFileLayout withObjects = qvtest::simpleLayout(objects);
    withObjects.id = 0xBE32;
    layouts.emplace_back("objects", withObjects);
    return layouts;
}

bool writeDocumentSeeds(const fs::path& folder) {
    bool written = true;
    for (const auto& [name, layout] : writeLayouts()) {
        written =
            writeSeed(folder, name, qvtest::buildWriteFile(layout) + kCorrectionBytes) && written;
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <seeds folder> <golden lexicon base>\n");
        return 2;
    }
    const fs::path seeds = argv[1];
    const bool written = writeLexiconSeed(seeds / "compressed_lexicon", argv[2]) &&
                         writeDocumentSeeds(seeds / "write_document");
    return written ? 0 : 1;
}
