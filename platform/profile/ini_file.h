// The text of an ini file, read and edited line by line so that everything an edit does not touch
// (other sections, other keys, comments, blank lines, line ends) is kept byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Syntax: "[Section]" headers, "key=value" lines, ';' comments. Section and key names match
// without regard to ASCII case; names and values are trimmed of surrounding blanks but otherwise
// taken as they stand (no quoting, no escapes). Lines before the first header belong to no section.
class IniFile {
  public:
    explicit IniFile(std::string_view text = {});

    // The value of the first line for `key` in any section named `section`.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the value of that first line, or adds the key at the end of the first section of
    // that name, or adds the section at the end of the file. The caller has checked the names and
    // the value with isValidEntry.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

    // Whether the entry can be written and found again under the same section and key: names
    // that are not empty after trimming, a section name without ']', a key without '=' that does
    // not read as a comment or a header, and no line break anywhere. A value is trimmed of
    // surrounding blanks when it is read, like every other value in the file.
    static bool isValidEntry(std::string_view section, std::string_view key,
                             std::string_view value);

  private:
    enum class LineKind { Other, Section, Entry };
    struct Line {
        std::string text;  // as in the file, without its '\n'
        LineKind kind = LineKind::Other;
        std::string name;   // section name or key, trimmed
        std::string value;  // the value of an entry, trimmed
    };

    static Line parseLine(std::string text);
    // Index of the first entry line for `key` within a section named `section`.
    std::optional<std::size_t> findEntry(std::string_view section, std::string_view key) const;

    std::vector<Line> lines_;
    bool endsWithNewline_ = true;
};

}  // namespace qv
