// What plain-text and Write documents share: the open source file, its title and size, and the
// sequence that puts the corrected text in the file's place with the previous text as a backup.
#pragma once

#include <cstdint>
#include <functional>

#include "buffered_file.h"
#include "document.h"
#include "file_system.h"
#include "preferences.h"

namespace qv {

// The names save() uses beside the document: the path without its extension, followed by ".bak"
// and ".$$$". A '.' in a directory name, or the leading '.' of a hidden file's name, starts no
// extension.
struct SaveNames {
    BoundedString backup;
    BoundedString temporary;
};
SaveNames saveNamesFor(const BoundedString& path);

// The file's name without its directory: everything after the last '/', or the whole path when
// there is no '/' or the only one is its first character.
BoundedString titleFor(const BoundedString& path);

// The source file of a document as the text that save copies, read from wherever its reader
// stands; a kind whose text is only part of the file narrows it.
class FileTextSource : public Document::TextSource {
  public:
    explicit FileTextSource(FileReader reader) : reader_(reader) {}
    Read next(char& byte) override;
    bool skip(std::uint16_t count) override;

  protected:
    FileReader reader_;
};

class FileDocument : public Document {
  public:
    // Positions are signed 32-bit and reaching the end of the file counts as one more byte, so
    // this is the largest file that can be read.
    static constexpr std::int64_t kMaxFileSize = INT32_MAX - 1;

    std::int32_t size() const override { return fileSize_; }

  protected:
    // Opens the file for reading. The status is NotFound when there is no readable file at the
    // path (missing, a dangling link, no permission, a directory), UnknownFormat when it is not a
    // regular file (a FIFO, a device, a socket: never waited on), TooLarge when its offsets would
    // not fit in signed 32 bits. `preferences` must outlive the document; its backupFiles is read
    // when the document is saved.
    FileDocument(const BoundedString& path, const Preferences& preferences, FileSystem& fileSystem);

    // Writes the kind's corrected text into a file under the backup name, then renames: backup
    // to temporary, path to backup, temporary to path, and deletes the backup unless backupFiles
    // is on. The corrected text must be written, flushed to the disk and closed without any
    // error before the first rename; otherwise the new file is removed, the document is left
    // as it was, and the result is 1. A rename that fails also gives 1, and leaves the files as
    // the renames before it left them, except that when the last one fails the old text is put
    // back under the path: the old and the new text are never both lost, and the path always
    // holds one of them whole.
    std::int16_t saveWith(const std::function<bool(TextSink& sink)>& writeCorrectedText);

    // A reader over the source file from its start, for the kind's save; it shares the
    // descriptor without moving the document's own read position.
    FileReader sourceReader() const;

    FileSystem& fileSystem_;
    FileHandle file_;
    BoundedString path_;
    std::int32_t fileSize_ = 0;
    const Preferences& preferences_;

  private:
    void open();
};

}  // namespace qv
