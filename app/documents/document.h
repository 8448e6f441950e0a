// The text that one checking run reads and corrects. A document never edits its text in place:
// each correction is recorded as a Replacement, and only save() writes the corrected text, so
// every position stays an offset into the unchanged source and the checker can seek back to any
// earlier place after an undo.
#pragma once

#include <cstdint>
#include <functional>

#include "bounded_string.h"
#include "replacement_list.h"

namespace qv {

// How opening a document went; anything but Ok means the document holds no usable text.
enum class DocumentStatus : std::int16_t {
    Ok = 0,
    NotFound = 1,  // the text cannot be read: no such file, no permission, not a file
    OutOfMemory = 2,
    TooLarge = 3,       // positions of the text would not fit in signed 32 bits
    UnknownFormat = 4,  // the source is not in a form a document can be read from
};

class Document {
  public:
    virtual ~Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    virtual DocumentStatus status() const { return status_; }

    // Passes over separators, then reads one token of at most 64 characters (a longer run is cut):
    // true with the token and the offset of its first character, false when the text has ended.
    virtual bool readToken(BoundedString& token, std::int32_t& position) = 0;

    // Records that `length` characters at `position` are to become `text`; the text itself does
    // not change. A record that cannot be allocated is dropped and the earlier ones are kept.
    virtual void replace(std::int32_t position, std::uint16_t length, const BoundedString& text);
    // Whether any correction is recorded.
    virtual bool isModified() const { return !replacements_.isEmpty(); }
    // Withdraws the newest correction; nothing happens when there is none.
    virtual void undoReplace() { replacements_.removeLast(); }

    // Writes the corrected text: 0 on success, 1 on failure. With no correction recorded it
    // returns 0 at once and touches nothing.
    virtual std::int16_t save() = 0;

    // Length of the text.
    virtual std::int32_t size() const = 0;
    // The current read position as a text offset.
    virtual std::int32_t tell() const { return position_; }
    // Sets the read position to a text offset; the next readToken starts there. A position that
    // readToken reported makes the next readToken return the same token again.
    virtual void seek(std::int32_t offset) = 0;
    // The name shown to the user.
    virtual void getName(BoundedString& name) const { name = title_; }

    // Where applyReplacements reads the source text from.
    class TextSource {
      public:
        enum class Read { Byte, End, Error };
        virtual ~TextSource() = default;
        // Whether the text has ended before the next step; a kind that knows its length says so
        // here, before a replacement at that place is considered.
        virtual bool endsBefore(std::int64_t /*counter*/) const { return false; }
        // The next source byte, or the end of the text, or a failure to read.
        virtual Read next(char& byte) = 0;
        // Passes over `count` source characters without producing them; false on failure.
        virtual bool skip(std::uint16_t count) = 0;
    };
    // Where applyReplacements puts the corrected text.
    class TextSink {
      public:
        virtual ~TextSink() = default;
        // False when the bytes could not all be written.
        virtual bool write(const char* bytes, std::size_t count) = 0;
    };

  protected:
    Document() = default;

    // Told of each recorded replacement as it is applied, oldest first, after its text has gone
    // to the sink: a kind whose file also holds positions into the text moves them here.
    using ReplacementApplied = std::function<void(const Replacement& replacement)>;

    // Copies the source from start to end with each recorded replacement's text in place of the
    // characters it covers. False when the source could not be read or the sink refused bytes.
    bool applyReplacements(TextSource& source, TextSink& sink,
                           const ReplacementApplied& applied = nullptr) const;

    std::int32_t position_ = 0;
    DocumentStatus status_ = DocumentStatus::Ok;
    BoundedString title_;
    ReplacementList replacements_;
};

}  // namespace qv
