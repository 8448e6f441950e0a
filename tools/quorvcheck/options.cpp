/*
 * Turns the arguments into an Options record in one left-to-right pass. A lone -, an empty
 * argument, any argument not starting with a dash and everything after -- are files; the rest are
 * matched by name, and options needing a value take it from --name=value or from the next
 * argument. The first bad option stops parsing with its reason in error, and options that cannot
 * go together are left for FileCheck and PipeMode to reject.
 */
#include "options.h"

#include <charconv>

namespace quorvcheck {

const char kUsage[] =
    "Usage: quorvcheck [OPTION]... [FILE]...\n"
    "  or:  quorvcheck -a [OPTION]...\n"
    "Check the spelling of plain-text and Write documents; with no FILE, or when FILE is -,\n"
    "read standard input. Each stop is printed as FILE:LINE:COLUMN: KIND: WORD.\n"
    "\n"
    "  -l, --list                   print only the misspelled words, one per line\n"
    "  -a                           answer line by line through the ispell pipe protocol on\n"
    "                               standard input and output, as editors use it\n"
    "      --suggest[=N]            follow each misspelled word with up to N suggestions (5)\n"
    "      --stats                  print the words, sentences and readability of each file\n"
    "      --ignore-caps            skip capitalised words inside sentences\n"
    "      --ignore-numbers         skip words holding numbers or symbols\n"
    "      --mixed-case             report words mixing upper and lower case\n"
    "      --no-doubled             do not report doubled words\n"
    "      --user-lexicon FILE      the user lexicon (default: as quorvapp.ini says)\n"
    "      --supplemental-lexicon FILE\n"
    "      --exclusion-lexicon FILE\n"
    "      --replace WORD=REPLACEMENT\n"
    "                               replace every occurrence of a misspelled WORD\n"
    "      --write                  save the replacements into the document (with a backup\n"
    "                               when quorvapp.ini asks for one)\n"
    "      --force                  check a file of unknown type as plain text\n"
    "      --help                   show this help and exit\n"
    "      --version                show the application and engine versions and exit\n"
    "\n"
    "Settings not given here come from quorvapp.ini, as the Quorvel application uses them.\n"
    "Exit status: 0 when nothing was reported, 1 when something was, 2 on an error.\n";

namespace {

// Splits "--name=value" into name and value.
std::pair<std::string, std::optional<std::string>> splitValue(const std::string& argument) {
    // Only arguments starting with -- are split, at the first =: --suggest=3 gives --suggest and
    // 3, while -a=x stays whole and is then unknown.
    std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

bool parseCount(const std::string& text, int& count) {
    // from_chars allows no leading spaces or plus sign and reports overflow; the whole text must
    // be read and the count must be positive, so 3 passes while 0, -3, 3x and an empty text fail.
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), count);
    return problem == std::errc() && end == text.data() + text.size() && count > 0;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error) {
    // Flags that take no value; --ignore-caps=yes is not matched here and ends up unknown.
    const std::pair<const char*, std::optional<bool> Options::*> flags[] = {
        {"--ignore-caps", &Options::ignoreCapWords},
        {"--ignore-numbers", &Options::ignoreWordsWithNumbers},
        {"--mixed-case", &Options::reportMixedCase},
    };
    const std::pair<const char*, std::optional<std::string> Options::*> lexicons[] = {
        {"--user-lexicon", &Options::userLexicon},
        {"--supplemental-lexicon", &Options::supplementalLexicon},
        {"--exclusion-lexicon", &Options::exclusionLexicon},
    };
    // Set by --; every later argument is a file even when it starts with a dash.
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || argument == kStandardInput || argument.empty() || argument[0] != '-') {
            options.files.push_back(argument);
            continue;
        }
        auto [name, value] = splitValue(argument);
        // The next argument is consumed whatever it looks like: --user-lexicon --force names a
        // lexicon file called --force.
        auto takeValue = [&](std::string& out) {
            if (value) {
                out = *value;
                return true;
            }
            if (i + 1 == arguments.size()) {
                error = "option '" + name + "' needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        bool known = true;
        // The -- itself is consumed and not listed as a file.
        if (name == "--") {
            onlyFiles = true;
        } else if (name == "-l" || name == "--list") {
            options.listOnly = true;
        } else if (name == "-a") {
            options.pipe = true;
        } else if (name == "--stats") {
            options.stats = true;
        } else if (name == "--force") {
            options.force = true;
        } else if (name == "--write") {
            options.write = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--no-doubled") {
            options.reportDoubledWords = false;
        } else if (name == "--suggest") {
            // The count comes only after =: in --suggest 3 the 3 is read as a file, and 5
            // suggestions are given.
            options.suggestions = kDefaultSuggestions;
            if (value && !parseCount(*value, options.suggestions)) {
                error = "invalid suggestion count '" + *value + "'";
                return false;
            }
        } else if (name == "--replace") {
            std::string pair;
            if (!takeValue(pair)) {
                return false;
            }
            // Split at the first =, so a=b=c replaces a with b=c; an empty replacement is allowed,
            // an empty word is not.
            std::size_t equals = pair.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--replace needs WORD=REPLACEMENT, not '" + pair + "'";
                return false;
            }
            // A word given twice keeps both pairs here; validReplacements rejects that afterwards.
            options.replacements.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        } else {
            known = false;
            for (const auto& [flag, field] : flags) {
                if (name == flag && !value) {
                    options.*field = true;
                    known = true;
                }
            }
            // Given twice, the later lexicon file wins.
            for (const auto& [option, field] : lexicons) {
                if (name == option) {
                    std::string file;
                    if (!takeValue(file)) {
                        return false;
                    }
                    options.*field = file;
                    known = true;
                }
            }
        }
        // Reached for a name no branch matched, including a flag given with a value.
        if (!known) {
            error = "unknown option '" + argument + "'";
            return false;
        }
    }
    // With no files, standard input is checked, which also gives -a the single - it requires.
    if (options.files.empty()) {
        options.files.push_back(kStandardInput);
    }
    return true;
}

}  // namespace quorvcheck
