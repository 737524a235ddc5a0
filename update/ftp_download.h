#pragma once

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QString>
#include <cstdint>

#include "net/ftp_session.h"

namespace quorvane::update {

class PendingFile;

// Where and how a check reaches the update server (MakeUpdateConfig fills it from the
// settings and the stored password).
struct UpdateServer {
    QString host;
    int port = 0;
    QString userName;
    QString password;
    QString folder;
    net::FtpLimits limits;
};

// Why a fetch did not bring the file.
enum class FetchFailure {
    None,
    CannotConnect,
    LoginRefused,
    FolderMissing,
    FileMissing,
    TimedOut,
    DeadlinePassed,        // the fetch's overall time limit
    DataConnectionFailed,  // logged in, but the connection for the transfer failed
    TlsUnavailable,
    TlsFailed,
    TooLarge,
    Cancelled,
    TransferBroken,
    LocalWrite,
    Other,
};

struct FetchResult {
    FetchFailure failure = FetchFailure::None;
    QString detail;  // the FTP layer's or the system's description, without secrets
    std::int64_t announcedSize = -1;  // see net::FtpSession::AnnouncedSize
    bool Succeeded() const { return failure == FetchFailure::None; }
};

// How one fetch is watched and bounded.
struct FetchWatch {
    net::FtpSession::Progress progress;  // see net::FtpSession::SetProgress; false cancels
    QDeadlineTimer deadline{QDeadlineTimer::Forever};  // the whole fetch ends by then
    QCryptographicHash* digest = nullptr;              // when set, fed every byte saved
};

// One complete FTP connection that fetches `remoteName` from the server's folder into `target`:
// open; change to the folder; ask whether the file exists (a second time only after a first
// false answer); download; close on every path. More than `maxBytes` aborts. Runs on any
// thread; `watch`'s callbacks are called on that thread.
FetchResult FTPDownload(const UpdateServer& server, const QString& remoteName, PendingFile& target,
                        std::int64_t maxBytes, const FetchWatch& watch = {});

}  // namespace quorvane::update
