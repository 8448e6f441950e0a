#include "text_document.h"

#include <array>

#include "text_rules.h"

namespace qv {

TextDocument::TextDocument(const BoundedString& path, const Preferences& preferences,
                           FileSystem& fileSystem)
    : FileDocument(path, preferences, fileSystem), reader_(fileSystem, file_.fd(), kMaxFileSize) {}

bool TextDocument::readToken(BoundedString& token, std::int32_t& position) {
    // The read position is the number of bytes consumed, plus one once the end has been met.
    auto consumedThrough = [this](bool atEnd) {
        position_ = static_cast<std::int32_t>(reader_.offset() + (atEnd ? 1 : 0));
    };
    int c = reader_.get();
    while (c >= 0 && !isTokenChar(static_cast<char>(c))) {
        c = reader_.get();
    }
    if (c < 0) {
        consumedThrough(true);
        return false;
    }
    position = static_cast<std::int32_t>(reader_.offset() - 1);
    std::array<char, kMaxTokenLength> buffer;
    int length = 0;
    while (c >= 0 && isTokenChar(static_cast<char>(c)) && length < kMaxTokenLength) {
        buffer[static_cast<std::size_t>(length++)] = static_cast<char>(c);
        c = reader_.get();
    }
    // `c` ended the token: a separator or the 65th character of a run (consumed either way), or
    // the end of the file.
    consumedThrough(c < 0);
    token.assign(buffer.data(), length);
    return true;
}

void TextDocument::seek(std::int32_t offset) {
    reader_.seek(offset);
    position_ = offset;
}

std::int16_t TextDocument::save() {
    return saveWith([this](TextSink& sink) {
        FileTextSource source(sourceReader());
        return applyReplacements(source, sink);
    });
}

}  // namespace qv
