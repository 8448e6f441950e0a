/*
 * Keeps an ini file as a list of lines, each holding its original text beside the kind, name and
 * value parsed from it. The constructor splits on '\n'. setValue replaces one line or inserts new
 * ones, using the same section-by-section scan as findEntry. text() joins the lines back with '\n'
 * and adds a final one only when endsWithNewline_ is set. Untouched lines are never rebuilt, so
 * their bytes come back as read.
 */
#include "ini_file.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr char kCommentStart = ';';
constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
constexpr char kAssign = '=';

std::string_view trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

}  // namespace

IniFile::IniFile(std::string_view text) {
    // An empty text leaves no lines and endsWithNewline_ at its default of true, so a first
    // setValue writes "[S]\nk=v\n".
    if (text.empty()) {
        return;
    }
    endsWithNewline_ = text.back() == '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines_.push_back(parseLine(std::string(text.substr(start, end - start))));
        // Example "a\nb\n": this gives the lines "a" and "b", then start is 4, the size, so a
        // final newline adds no empty line; endsWithNewline_ records it instead.
        start = end + 1;
    }
}

IniFile::Line IniFile::parseLine(std::string text) {
    Line line;
    std::string_view content = text;
    // The '\r' stays in text, so it is written back, but it plays no part in the kind, name or
    // value.
    if (!content.empty() && content.back() == '\r') {
        content.remove_suffix(1);  // a file edited with DOS line ends
    }
    content = trim(content);
    if (content.empty() || content.front() == kCommentStart) {
        line.kind = LineKind::Other;
    } else if (content.front() == kSectionOpen) {
        line.kind = LineKind::Section;
        content.remove_prefix(1);
        // "[ Main ]x" gives the name "Main"; without a ']', the rest of the line is the name.
        line.name = trim(content.substr(0, content.find(kSectionClose)));
    } else if (std::size_t assign = content.find(kAssign); assign != content.npos) {
        line.kind = LineKind::Entry;
        line.name = trim(content.substr(0, assign));
        // Only the first '=' splits, so "a = b=c" is key "a" with value "b=c". A line with neither
        // a header nor an '=' stays Other.
        line.value = trim(content.substr(assign + 1));
    }
    line.text = std::move(text);
    return line;
}

std::optional<std::size_t> IniFile::findEntry(std::string_view section,
                                              std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::Section) {
            // inSection is reset at every header, so a later section repeating the name is
            // searched too, and lines before the first header never match.
            inSection = equalIgnoringCase(line.name, section);
        } else if (inSection && line.kind == LineKind::Entry && equalIgnoringCase(line.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    std::optional<std::size_t> entry = findEntry(trim(section), trim(key));
    if (!entry) {
        return std::nullopt;
    }
    return lines_[*entry].value;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    // The value goes in untrimmed; parseLine trims the stored value, just as it does for values
    // read from the file.
    Line entry = parseLine(std::string(key) + kAssign + std::string(value));
    if (std::optional<std::size_t> existing = findEntry(section, key)) {
        // The whole line is replaced, so the old spacing around '=' is not kept.
        lines_[*existing] = std::move(entry);
        return;
    }
    // After the last entry of the first section of that name, so that comments and blank lines
    // leading into the next section stay with it.
    std::optional<std::size_t> insertAt;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::Section) {
            // Stops at the first header after a matching section; while none has matched, later
            // headers keep being tested.
            if (insertAt) {
                break;
            }
            inSection = equalIgnoringCase(line.name, section);
            if (inSection) {
                insertAt = i + 1;
            }
        } else if (inSection && line.kind == LineKind::Entry) {
            insertAt = i + 1;
        }
    }
    if (insertAt) {
        if (*insertAt == lines_.size()) {
            // Appending at the end makes the file end with a newline after the new entry.
            endsWithNewline_ = true;
        }
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(entry));
        return;
    }
    if (!lines_.empty() && !lines_.back().text.empty()) {
        // "[A]\nx=1\n" with section B and y=2 added becomes "[A]\nx=1\n\n[B]\ny=2\n".
        lines_.push_back(parseLine(""));  // a blank line between sections
    }
    lines_.push_back(parseLine(kSectionOpen + std::string(section) + kSectionClose));
    lines_.push_back(std::move(entry));
    endsWithNewline_ = true;
}

std::string IniFile::text() const {
    std::string result;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        result += lines_[i].text;
        if (i + 1 < lines_.size() || endsWithNewline_) {
            result += '\n';
        }
    }
    return result;
}

bool IniFile::isValidEntry(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
        hasLineBreak(value)) {
        return false;
    }
    // A ']' in the section would end the header early, and an '=' in the key would split the line
    // there; a key starting with ';' or '[' would read back as a comment or a header. The value
    // may hold '=', since only the first one splits.
    return section.find(kSectionClose) == section.npos && key.find(kAssign) == key.npos &&
           key.front() != kCommentStart && key.front() != kSectionOpen;
}

}  // namespace qv
