#include "document.h"

namespace qv {

void Document::replace(std::int32_t position, std::uint16_t length, const BoundedString& text) {
    replacements_.append(Replacement{position, length, text});
}

bool Document::applyReplacements(TextSource& source, TextSink& sink,
                                 const ReplacementApplied& applied) const {
    // After the last record the next position is one the counter never reaches.
    constexpr std::int64_t kNoMoreReplacements = -1;
    ReplacementIterator next(replacements_);
    std::int64_t nextPosition = next.more() ? next.current().position : kNoMoreReplacements;
    std::int64_t counter = 0;
    // The test is for equality: the list's positions are strictly increasing and never overlap,
    // so the counter meets every one of them.
    while (!source.endsBefore(counter)) {
        if (counter == nextPosition) {
            const Replacement& replacement = next.current();
            if (!sink.write(replacement.text.chars(),
                            static_cast<std::size_t>(replacement.text.length())) ||
                !source.skip(replacement.length)) {
                return false;
            }
            counter += replacement.length;
            if (applied) {
                applied(replacement);
            }
            next.advance();
            nextPosition = next.more() ? next.current().position : kNoMoreReplacements;
            continue;
        }
        char byte = 0;
        switch (source.next(byte)) {
            case TextSource::Read::End:
                return true;
            case TextSource::Read::Error:
                return false;
            case TextSource::Read::Byte:
                break;
        }
        if (!sink.write(&byte, 1)) {
            return false;
        }
        ++counter;
    }
    return true;
}

}  // namespace qv
