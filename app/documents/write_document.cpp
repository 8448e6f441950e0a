#include "write_document.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "text_rules.h"

namespace qv {

namespace {

constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';

// A paragraph that starts with one of these bytes is an embedded object. Its header gives its
// length: a 16-bit header length, and a 32-bit data length whose place depends on the kind.
constexpr int kOleObjectMark = 0xE4;
constexpr int kPictureMarks[] = {0xE3, 0x88};
constexpr int kFirstPictureFormat = 1;
constexpr int kLastPictureFormat = 8;
// How much of an object's header is read to find its length.
constexpr std::size_t kObjectHeaderRead = 41;
constexpr std::size_t kObjectHeaderLengthField = 30;
constexpr std::size_t kPictureDataLengthField = 32;
constexpr std::size_t kOleDataLengthField = 16;

// Padding after the corrected text: at most a page less one byte.
constexpr std::array<char, kWritePageSize> kZeros{};

bool isObjectMark(int byte) {
    return byte == kOleObjectMark || byte == kPictureMarks[0] || byte == kPictureMarks[1] ||
           (byte >= kFirstPictureFormat && byte <= kLastPictureFormat);
}

std::int64_t objectLength(int mark, const std::array<std::uint8_t, kObjectHeaderRead>& header) {
    auto word = [&](std::size_t at) { return header[at] | (header[at + 1] << 8); };
    std::size_t dataField = mark == kOleObjectMark ? kOleDataLengthField : kPictureDataLengthField;
    auto dataLength =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(word(dataField)) |
                                  (static_cast<std::uint32_t>(word(dataField + 2)) << 16));
    return std::int64_t{word(kObjectHeaderLengthField)} + dataLength;
}

// The source text for save: the file's text bytes from the start of the text, up to its length.
class WriteTextSource final : public FileTextSource {
  public:
    WriteTextSource(FileReader reader, std::int64_t textLength)
        : FileTextSource(reader), textLength_(textLength) {
        reader_.seek(kWriteTextStart);
    }
    bool endsBefore(std::int64_t counter) const override { return counter >= textLength_; }

  private:
    std::int64_t textLength_;
};

// Stands for the text while the corrected layout is worked out: only lengths matter there.
class LengthOnlySource final : public Document::TextSource {
  public:
    explicit LengthOnlySource(std::int64_t textLength) : textLength_(textLength) {}
    bool endsBefore(std::int64_t counter) const override { return counter >= textLength_; }
    Read next(char& byte) override {
        byte = 0;
        return Read::Byte;
    }
    bool skip(std::uint16_t /*count*/) override { return true; }

  private:
    std::int64_t textLength_;
};

// Counts what goes through, and passes it on when there is somewhere to pass it.
class CountingSink final : public Document::TextSink {
  public:
    explicit CountingSink(Document::TextSink* next) : next_(next) {}
    bool write(const char* bytes, std::size_t count) override {
        count_ += static_cast<std::int64_t>(count);
        return next_ == nullptr || next_->write(bytes, count);
    }
    std::int64_t count() const { return count_; }

  private:
    Document::TextSink* next_;
    std::int64_t count_ = 0;
};

}  // namespace

WriteDocument::WriteDocument(const BoundedString& path, const Preferences& preferences,
                             FileSystem& fileSystem)
    : FileDocument(path, preferences, fileSystem) {
    position_ = kWriteTextStart;
    if (status_ != DocumentStatus::Ok) {
        return;
    }
    open();
    if (status_ != DocumentStatus::Ok) {
        file_.close();
        for (int g = 0; g < WriteLayout::kGroupCount; ++g) {
            layout_.group(g).allocate(0);
        }
        return;
    }
    textLength_ = static_cast<std::int32_t>(layout_.textLength());
    reader_.emplace(fileSystem_, file_.fd(), layout_.textEnd());
    seek(0);
}

void WriteDocument::open() {
    WriteLayout::Header header{};
    if (!readAt(0, header.data(), header.size())) {
        status_ = DocumentStatus::UnknownFormat;
        return;
    }
    status_ = layout_.takeHeader(header, fileSize_);
    for (int g = 0; g < WriteLayout::kGroupCount && status_ == DocumentStatus::Ok; ++g) {
        std::int64_t offset = 0;
        std::uint16_t size = 0;
        status_ = layout_.groupExtent(g, offset, size);
        if (status_ != DocumentStatus::Ok || size == 0) {
            continue;
        }
        PageGroup& group = layout_.group(g);
        if (!group.allocate(size)) {
            status_ = DocumentStatus::OutOfMemory;
        } else if (!readAt(offset, group.bytes(), size) || !layout_.countsFit(g)) {
            status_ = DocumentStatus::UnknownFormat;
        }
    }
}

bool WriteDocument::readAt(std::int64_t offset, std::uint8_t* bytes, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = fileSystem_.pread(file_.fd(), bytes + done, count - done,
                                        static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

WriteDocument::ObjectPass WriteDocument::passObject() {
    int mark = reader_->get();
    reader_->seek(position_);
    if (!isObjectMark(mark)) {
        return ObjectPass::NoObject;
    }
    // The reader stops at the text end, so a header cut off by it is not read in full.
    std::array<std::uint8_t, kObjectHeaderRead> header{};
    for (std::uint8_t& byte : header) {
        int c = reader_->get();
        if (c < 0) {
            seek(textLength_);
            return ObjectPass::EndOfText;
        }
        byte = static_cast<std::uint8_t>(c);
    }
    std::int64_t after = position_ + objectLength(mark, header);
    if (after < position_ || after > layout_.textEnd()) {
        seek(textLength_);
        return ObjectPass::EndOfText;
    }
    position_ = static_cast<std::int32_t>(after);
    reader_->seek(position_);
    return ObjectPass::Passed;
}

bool WriteDocument::readToken(BoundedString& token, std::int32_t& position) {
    if (!reader_) {
        return false;
    }
    // The first paragraph starts the text; every other one starts after a CR LF.
    bool atParagraphStart = position_ == kWriteTextStart;
    int c = 0;
    for (;;) {
        if (atParagraphStart && passObject() == ObjectPass::EndOfText) {
            return false;
        }
        atParagraphStart = false;
        c = atTextEnd() ? FileReader::kEnd : reader_->get();
        if (c < 0) {
            return false;
        }
        ++position_;
        if (isTokenChar(static_cast<char>(c))) {
            break;
        }
        if (c == kCarriageReturn) {
            if (reader_->get() == kLineFeed) {
                ++position_;
                atParagraphStart = true;
            } else {
                reader_->seek(position_);
            }
        }
    }

    position = position_ - 1 - kWriteTextStart;
    std::array<char, kMaxTokenLength + 1> buffer{};
    int length = 0;
    buffer[static_cast<std::size_t>(length++)] = static_cast<char>(c);
    while (!atTextEnd()) {
        c = reader_->get();
        if (c < 0) {
            break;
        }
        if (c == kCarriageReturn) {
            // Left for the next call, which sees the CR LF and any object after it.
            reader_->seek(position_);
            break;
        }
        ++position_;
        // A separator or a character past the longest token: consumed, not returned.
        if (!isTokenChar(static_cast<char>(c)) || length == kMaxTokenLength) {
            break;
        }
        buffer[static_cast<std::size_t>(length++)] = static_cast<char>(c);
    }
    token.assign(buffer.data(), length);
    return true;
}

void WriteDocument::seek(std::int32_t offset) {
    std::int32_t inText = std::clamp(offset, 0, textLength_);
    position_ = inText + kWriteTextStart;
    if (reader_) {
        reader_->seek(position_);
    }
}

bool WriteDocument::planCorrection(WriteLayout& corrected) const {
    if (!corrected.copyFrom(layout_)) {
        return false;
    }
    // The same walk as the real copy, over the lengths alone: it applies exactly the records
    // the copy will apply.
    LengthOnlySource source(textLength_);
    CountingSink sink(nullptr);
    std::int64_t change = 0;
    bool walked = applyReplacements(source, sink, [&](const Replacement& replacement) {
        std::int64_t newLength = replacement.text.length();
        corrected.moveTextPositions(replacement.position + change, replacement.length, newLength);
        change += newLength - replacement.length;
    });
    // A record that reaches past the end of the text removes fewer characters than its length
    // says: the moved positions would not describe the text written.
    return walked && sink.count() == corrected.textLength() && corrected.finishMoving();
}

bool WriteDocument::writeCorrected(TextSink& sink, const WriteLayout& corrected) const {
    const WriteLayout::Header& header = corrected.header();
    if (!sink.write(reinterpret_cast<const char*>(header.data()), header.size())) {
        return false;
    }
    WriteTextSource source(sourceReader(), textLength_);
    CountingSink text(&sink);
    // A file that changed since it was opened could give a shorter text than the layout says.
    if (!applyReplacements(source, text) || text.count() != corrected.textLength()) {
        return false;
    }
    std::int64_t padding = (kWritePageSize - text.count() % kWritePageSize) % kWritePageSize;
    if (!sink.write(kZeros.data(), static_cast<std::size_t>(padding))) {
        return false;
    }
    for (int g = 0; g < WriteLayout::kGroupCount; ++g) {
        const PageGroup& group = corrected.group(g);
        if (!sink.write(reinterpret_cast<const char*>(group.bytes()), group.size())) {
            return false;
        }
    }
    return true;
}

std::int16_t WriteDocument::save() {
    if (replacements_.isEmpty()) {
        return 0;
    }
    WriteLayout corrected;
    if (!reader_ || !planCorrection(corrected)) {
        return 1;
    }
    return saveWith([&](TextSink& sink) { return writeCorrected(sink, corrected); });
}

}  // namespace qv
