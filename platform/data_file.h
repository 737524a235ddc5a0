#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace quorvane::platform {

// The largest data file the program reads whole. Its data files are a few kilobytes; anything
// far larger is not one of them and is refused rather than loaded into memory.
inline constexpr qint64 kMaxDataFileBytes = 4 * 1024 * 1024;

// Reading one file that a player, a setting or the data folder names. Every such file goes
// through OpenDataFile (or ReadDataFile on top of it), so none of them can hang the program on
// a pipe or a device, or fill its memory from one.
struct DataFileContent {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;  // the whole file when Read by ReadDataFile
    // Missing and Unreadable: why, in a few words ("Permission denied", "it is a folder").
    QString reason;
    // Unreadable because the file holds more than the cap.
    bool tooLarge = false;
};

// True when `path`, after following links, names a regular file (not a folder, pipe, device or
// socket). Does not open it.
bool IsRegularFileAfterLinks(const QString& path);

// Opens `path` for reading in pieces. A path with nothing behind it (or a dangling link) is
// Missing; a folder, a pipe, a device, a socket (after following links) or a file that cannot
// be opened is Unreadable. Read leaves `file` open at its start (bytes empty); otherwise `file`
// is closed. The kind is checked on the opened file itself, and the opening never waits for a
// writer, so a file swapped for a pipe in between cannot hang it. The caller reads no more
// than its own cap, counting the bytes it reads (ReadCapped), never trusting the size the file
// system claims.
DataFileContent OpenDataFile(const QString& path, QFile& file);

// Reads from `file` until its end or until more than `maxBytes` came. Returns Read with the
// bytes, or Unreadable (tooLarge set when more than `maxBytes` came, else the read error).
DataFileContent ReadCapped(QFile& file, qint64 maxBytes);

// Reads a whole file: OpenDataFile, then at most `maxBytes` counted as read. A larger file is
// Unreadable with tooLarge set.
DataFileContent ReadDataFile(const QString& path, qint64 maxBytes = kMaxDataFileBytes);

}  // namespace quorvane::platform
