#include "platform/data_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/texts.h"
#include "platform/translation.h"

namespace quorvane::platform {
namespace {

DataFileContent Unreadable(const QString& reason) {
    return {DataFileContent::Status::Unreadable, {}, reason, false};
}

DataFileContent TooLarge(qint64 maxBytes) {
    return {DataFileContent::Status::Unreadable,
            {},
            Tr(texts::kReasonTooLarge).arg(maxBytes / (1024 * 1024)),
            true};
}

DataFileContent Missing(const QString& reason) {
    return {DataFileContent::Status::Missing, {}, reason, false};
}

// The piece read at a time: large enough to be quick, small enough that a cap is never
// overshot by much.
constexpr qint64 kReadPieceBytes = 64 * 1024;

}  // namespace

bool IsRegularFileAfterLinks(const QString& path) {
#if defined(Q_OS_UNIX)
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    const QFileInfo info(path);
    return info.exists() && info.isFile();
#endif
}

DataFileContent OpenDataFile(const QString& path, QFile& file) {
    file.close();
#if defined(Q_OS_UNIX)
    // Non-blocking: opening a pipe for reading would otherwise wait for a writer for good.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return Missing(qt_error_string(error));
        }
        // A socket cannot be opened (ENXIO): say what it is rather than the system's riddle.
        struct stat status {};
        const bool special = ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
                             !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
        return Unreadable(special ? Tr(texts::kReasonNotRegularFile) : qt_error_string(error));
    }
    // The kind of the file actually opened, so a swap after any earlier look changes nothing.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return Unreadable(folder ? Tr(texts::kReasonIsFolder) : Tr(texts::kReasonNotRegularFile));
    }
    // Reads of a regular file never wait; the flag goes so reads behave plainly.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Unreadable(file.errorString());
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return Missing({});
    }
    if (info.isDir()) {
        return Unreadable(Tr(texts::kReasonIsFolder));
    }
    if (!info.isFile()) {
        return Unreadable(Tr(texts::kReasonNotRegularFile));
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Unreadable(file.errorString());
    }
#endif
    return {DataFileContent::Status::Read, {}, {}, false};
}

DataFileContent ReadCapped(QFile& file, qint64 maxBytes) {
    QByteArray bytes;
    // Counted as read: a file that grows, or one whose claimed size is wrong, stops at the cap.
    while (bytes.size() <= maxBytes) {
        const qsizetype before = bytes.size();
        const qint64 want = std::min(kReadPieceBytes, maxBytes + 1 - qint64{before});
        bytes.resize(before + static_cast<qsizetype>(want));
        const qint64 got = file.read(bytes.data() + before, want);
        if (got < 0) {
            return Unreadable(file.errorString());
        }
        bytes.resize(before + static_cast<qsizetype>(got));
        if (got == 0) {
            break;
        }
    }
    if (bytes.size() > maxBytes) {
        return TooLarge(maxBytes);
    }
    return {DataFileContent::Status::Read, std::move(bytes), {}, false};
}

DataFileContent ReadDataFile(const QString& path, qint64 maxBytes) {
    QFile file;
    DataFileContent opened = OpenDataFile(path, file);
    if (opened.status != DataFileContent::Status::Read) {
        return opened;
    }
    return ReadCapped(file, maxBytes);
}

}  // namespace quorvane::platform
