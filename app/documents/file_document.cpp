#include "file_document.h"

#include <fcntl.h>

namespace qv {

namespace {

constexpr char kDirectorySeparator = '/';
constexpr char kExtensionSeparator = '.';
constexpr char kBackupExtension[] = ".bak";
constexpr char kTemporaryExtension[] = ".$$$";
constexpr mode_t kPermissionBits = 07777;
// The new file is private until it takes the document's permission bits.
constexpr mode_t kNewFileMode = 0600;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

DocumentStatus statusForNonRegular(const struct stat& info) {
    return S_ISDIR(info.st_mode) ? DocumentStatus::NotFound : DocumentStatus::UnknownFormat;
}

// Hands the corrected text to the new file.
class WriterSink final : public Document::TextSink {
  public:
    explicit WriterSink(FileWriter& writer) : writer_(writer) {}
    bool write(const char* bytes, std::size_t count) override {
        return writer_.write(bytes, count);
    }

  private:
    FileWriter& writer_;
};

}  // namespace

SaveNames saveNamesFor(const BoundedString& path) {
    int dot = path.findLast(kExtensionSeparator);
    int nameStart = path.findLast(kDirectorySeparator) + 1;
    BoundedString base = dot > nameStart ? path.left(dot + 1) : path;
    SaveNames names{base, base};
    names.backup += kBackupExtension;
    names.temporary += kTemporaryExtension;
    return names;
}

BoundedString titleFor(const BoundedString& path) {
    int slash = path.findLast(kDirectorySeparator);
    return slash > 0 ? path.right(path.length() - slash - 1) : path;
}

FileDocument::FileDocument(const BoundedString& path, const Preferences& preferences,
                           FileSystem& fileSystem)
    : fileSystem_(fileSystem), file_(fileSystem, -1), path_(path), preferences_(preferences) {
    open();
}

void FileDocument::open() {
    // Look before opening: opening a FIFO can wait for a writer, and opening a device can act on
    // it. The descriptor is checked again below in case the path changed in between.
    struct stat info {};
    if (fileSystem_.stat(path_.chars(), &info) == 0 && !S_ISREG(info.st_mode)) {
        status_ = statusForNonRegular(info);
        return;
    }
    int fd = fileSystem_.open(path_.chars(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        status_ = DocumentStatus::NotFound;
        return;
    }
    file_ = FileHandle(fileSystem_, fd);
    if (fileSystem_.fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        status_ = S_ISREG(info.st_mode) ? DocumentStatus::NotFound : statusForNonRegular(info);
        file_.close();
        return;
    }
    title_ = titleFor(path_);
    if (info.st_size > kMaxFileSize) {
        status_ = DocumentStatus::TooLarge;
        file_.close();
        return;
    }
    fileSize_ = static_cast<std::int32_t>(info.st_size);
}

FileReader FileDocument::sourceReader() const {
    // No limit here: a file that grew during the run is still copied whole.
    return FileReader(fileSystem_, file_.fd(), INT64_MAX);
}

std::int16_t FileDocument::saveWith(const std::function<bool(TextSink& sink)>& writeCorrectedText) {
    if (replacements_.isEmpty()) {
        return 0;
    }
    SaveNames names = saveNamesFor(path_);
    struct stat source {};
    if (!file_.isOpen() || fileSystem_.fstat(file_.fd(), &source) != 0) {
        return 1;
    }
    // Writing under the backup name must not go through a link or into anything but a plain
    // file, and neither name may be the document itself: truncating or deleting it would lose
    // the text being saved.
    struct stat existing {};
    if (fileSystem_.lstat(names.backup.chars(), &existing) == 0 &&
        (!S_ISREG(existing.st_mode) || sameFile(existing, source))) {
        return 1;
    }
    if (fileSystem_.lstat(names.temporary.chars(), &existing) == 0 && sameFile(existing, source)) {
        return 1;
    }

    int fd = fileSystem_.open(names.backup.chars(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              kNewFileMode);
    if (fd < 0) {
        return 1;
    }
    FileWriter writer(fileSystem_, FileHandle(fileSystem_, fd));
    WriterSink sink(writer);
    bool written =
        fileSystem_.fchmod(fd, source.st_mode & kPermissionBits) == 0 && writeCorrectedText(sink);
    if (!writer.finish() || !written) {
        fileSystem_.unlink(names.backup.chars());
        return 1;
    }

    fileSystem_.unlink(names.temporary.chars());  // a failure shows in the next rename
    if (fileSystem_.rename(names.backup.chars(), names.temporary.chars()) != 0 ||
        fileSystem_.rename(path_.chars(), names.backup.chars()) != 0) {
        return 1;
    }
    if (fileSystem_.rename(names.temporary.chars(), path_.chars()) != 0) {
        // Nothing is under the document's name now: the old text goes back there, so that the
        // user still finds the document where it was, and the corrected text stays beside it.
        fileSystem_.rename(names.backup.chars(), path_.chars());
        return 1;
    }
    if (preferences_.backupFiles == 0) {
        fileSystem_.unlink(names.backup.chars());
    }
    return 0;
}

Document::TextSource::Read FileTextSource::next(char& byte) {
    const int c = reader_.get();
    if (c == FileReader::kEnd) {
        return Read::End;
    }
    if (c == FileReader::kError) {
        return Read::Error;
    }
    byte = static_cast<char>(c);
    return Read::Byte;
}

bool FileTextSource::skip(std::uint16_t count) {
    reader_.seek(reader_.offset() + count);
    return true;
}

}  // namespace qv
