#pragma once

#include <QString>
#include <span>

namespace quorvane::update {

// A file being written: the bytes go into a fresh temporary file beside the target (created
// exclusively, so no existing file or symbolic link is ever written through) and only
// Commit renames it to its final name; a file that is not committed is removed.
class PendingFile {
public:
    // Creates the temporary file in `folder`; see IsOpen and ErrorText.
    explicit PendingFile(const QString& folder);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Write(std::span<const char> bytes);
    // Flushes, closes and renames the file to `folder`/`name`, replacing what is there (a
    // symbolic link there is replaced, not followed).
    bool Commit(const QString& name);
    // Removes the temporary file.
    void Discard();

    // The system's description of the last failure.
    QString ErrorText() const { return error_; }

private:
    void Fail();

    QString folder_;
    QByteArray tempPath_;
    int fd_ = -1;
    QString error_;
};

}  // namespace quorvane::update
