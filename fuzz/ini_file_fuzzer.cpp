// The ini file as the profile functions and the preferences read it, and one write into it. Every
// entry a plain reading of the text finds must read back the same; the text must survive a parse
// unchanged; a written entry must read back as written and leave every other entry as it was.
//
// Input: the section, key and value to write, each ended by a backslash and one more byte (two
// backslashes stand for one); the rest is the file's text.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app_name.h"
#include "broken_promise.h"
#include "ini_file.h"
#include "preferences.h"
#include "private_profile.h"
#include "scratch_directory.h"

namespace {

using qvfuzz::expect;

constexpr std::size_t kLongestName = 24;
constexpr std::size_t kLongestValue = 64;

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

using Key = std::pair<std::string, std::string>;  // section and key, lower-cased
struct Entry {
    std::string section;
    std::string key;
    std::string value;
};

// The first value of every section and key, read the plain way: lines split at LF, a CR before
// the LF dropped, blanks trimmed, ';' comments, '[' headers up to ']', and "key=value" entries.
std::map<Key, Entry> readEntries(std::string_view text) {
    std::map<Key, Entry> entries;
    std::string section;
    bool inAnySection = false;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        line = trim(line);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            line.remove_prefix(1);
            section = trim(line.substr(0, line.find(']')));
            inAnySection = true;
        } else if (const std::size_t assign = line.find('='); assign != line.npos && inAnySection) {
            const std::string key(trim(line.substr(0, assign)));
            entries.try_emplace({lower(section), lower(key)},
                                Entry{section, key, std::string(trim(line.substr(assign + 1)))});
        }
    }
    return entries;
}

void expectEntries(const qv::IniFile& file, const std::map<Key, Entry>& entries, const Key& except,
                   const char* what) {
    for (const auto& [key, entry] : entries) {
        if (key != except) {
            expect(file.value(entry.section, entry.key) == entry.value, what,
                   entry.section + "/" + entry.key);
        }
    }
}

std::string iniPath() {
    static const bool configured = [] {
        setenv("XDG_CONFIG_HOME", qvfuzz::scratchDirectory().c_str(), 1);
        return true;
    }();
    (void)configured;
    return qvfuzz::scratchPath(qv::kIniFileName);
}

// The file through the profile functions: what the preferences read, then one write.
void checkProfileFile(const std::string& text, const std::map<Key, Entry>& entries,
                      const std::string& section, const std::string& key, const std::string& value,
                      bool valid) {
    qvfuzz::clearScratchDirectory();
    qvfuzz::writeFile(iniPath(), text);
    const qv::Preferences preferences;
    if (auto found = entries.find({lower(qv::appName), "userlexfilename"});
        found != entries.end()) {
        const std::string& held = found->second.value;
        expect(preferences.userLexFileName == held.substr(0, held.find('\0')).c_str(),
               "the preferences read a lexicon name whole");
    }
    expect(qv::writePrivateProfileString(section, key, value, qv::kIniFileName) == valid,
           "a write succeeds exactly when its entry can be read back");
    if (valid) {
        expect(qv::getPrivateProfileString(section, key, "\x01", qv::kIniFileName) == trim(value),
               "a written value reads back");
    } else {
        expect(qvfuzz::readFile(iniPath()) == text, "a refused write leaves the file as it was");
    }
    expect(qvfuzz::scratchListing() == qv::kIniFileName, "a write leaves no other file behind",
           qvfuzz::scratchListing());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const std::string section = input.ConsumeRandomLengthString(kLongestName);
    const std::string key = input.ConsumeRandomLengthString(kLongestName);
    const std::string value = input.ConsumeRandomLengthString(kLongestValue);
    const std::string text = input.ConsumeRemainingBytesAsString();

    qv::IniFile file(text);
    expect(file.text() == text, "an untouched file keeps its text byte for byte");
    const std::map<Key, Entry> entries = readEntries(text);
    expectEntries(file, entries, {}, "every entry reads as written in the file");

    const bool valid = qv::IniFile::isValidEntry(section, key, value);
    if (valid) {
        file.setValue(section, key, value);
        const qv::IniFile reread(file.text());
        expect(reread.value(section, key) == trim(value), "a set value reads back",
               section + "/" + key);
        expectEntries(reread, entries, {lower(trim(section)), lower(trim(key))},
                      "setting a value leaves every other entry as it was");
    }
    checkProfileFile(text, entries, section, key, value, valid);
    return 0;
}
