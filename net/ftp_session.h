#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::net {

// Bounded waits and transport security of one FTP connection.
struct FtpLimits {
    int connectTimeoutSeconds = 15;
    int lowSpeedBytesPerSecond = 1;  // abort below this rate ...
    int lowSpeedSeconds = 30;        // ... sustained for this long; also the wait for a reply
    bool requireTls = false;         // explicit FTPS: tried always, required when set
};

// Why an operation failed, libcurl's result code in the program's terms.
enum class FtpFailure {
    None,
    CannotConnect,
    LoginRefused,
    FolderMissing,
    FileMissing,
    TimedOut,
    DataConnectionFailed,  // logged in, but the connection for the transfer failed
    TlsUnavailable,
    TlsFailed,
    TooLarge,
    Cancelled,
    TransferBroken,
    LocalWrite,  // the sink refused the bytes
    Other,
};

// One FTP connection over libcurl. One easy handle keeps its control connection between the
// operations, so Open, ChangeFolder, FileExists and Download run over one logged-in session.
// Every operation returns within about 100 ms of a cancel (see SetProgress) or of the deadline
// (see SetDeadline), whatever the server does meanwhile.
class FtpSession {
public:
    // Receives the downloaded bytes; false stops the transfer.
    using Sink = std::function<bool(std::span<const char>)>;
    // Told the bytes received so far and the total (-1 when unknown); false cancels.
    using Progress = std::function<bool(std::int64_t received, std::int64_t total)>;
    // Receives libcurl's protocol trace, the PASS command redacted.
    using Trace = std::function<void(std::string_view)>;

    FtpSession();
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Taken for the next connection.
    void SetServer(const QString& host, int port = 21);
    void SetUserName(const QString& userName);
    void SetPassword(const QString& password);
    void SetLimits(const FtpLimits& limits);
    void SetTrace(Trace trace);
    // Called at least every 100 ms while an operation runs (with 0 and -1 outside Download);
    // false ends the operation with CURLE_ABORTED_BY_CALLBACK.
    void SetProgress(Progress progress);
    // Once `deadline` has passed, operations end with CURLE_OPERATION_TIMEDOUT and
    // DeadlinePassed() is true. Forever by default.
    void SetDeadline(QDeadlineTimer deadline);

    // Connects and logs in.
    bool Open();
    // Makes `folder` ("/a/b" from the server's root, "a/b" from the login folder) the current one.
    bool ChangeFolder(const QString& folder);
    // True when `name` is a file in the current folder.
    bool FileExists(const QString& name);
    // Fetches `name` from the current folder into `sink`; more than `maxBytes` aborts.
    bool Download(const QString& name, const Sink& sink, std::int64_t maxBytes);
    // The size that the server gave for the last Download's file (in its SIZE reply or its
    // transfer announcement), -1 when it gave none. When it gave one, a transfer that ends
    // short fails with CURLE_PARTIAL_FILE; when it gave none, a short transfer cannot be told.
    std::int64_t AnnouncedSize() const { return announcedSize_; }
    // Ends the connection (also when none is open).
    void Close();

    // libcurl's result code of the last operation (0 when it succeeded).
    int LastResult() const { return lastResult_; }
    // The last operation's failure (None when it succeeded).
    FtpFailure LastFailure() const;
    // libcurl's description of the last failure, without secrets.
    QString LastErrorText() const;
    // True when the last operation ended because the deadline had passed.
    bool DeadlinePassed() const { return deadlinePassed_; }

    struct State;  // defined in the source file

private:
    bool Perform(const std::string& url, bool noBody);
    bool ReportProgress();
    std::string FolderUrl() const;

    std::unique_ptr<State> state_;
    int lastResult_ = 0;
    std::int64_t announcedSize_ = -1;
    bool deadlinePassed_ = false;
};

}  // namespace quorvane::net
