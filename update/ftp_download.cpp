#include "update/ftp_download.h"

#include <QLoggingCategory>

#include "platform/to_qstring.h"
#include "update/pending_file.h"

namespace quorvane::update {
namespace {

Q_LOGGING_CATEGORY(lcFtpTrace, "quorvane.update.ftp", QtWarningMsg)

FetchFailure FetchFailureOf(net::FtpFailure failure) {
    switch (failure) {
        case net::FtpFailure::None:
            return FetchFailure::None;
        case net::FtpFailure::CannotConnect:
            return FetchFailure::CannotConnect;
        case net::FtpFailure::LoginRefused:
            return FetchFailure::LoginRefused;
        case net::FtpFailure::FolderMissing:
            return FetchFailure::FolderMissing;
        case net::FtpFailure::FileMissing:
            return FetchFailure::FileMissing;
        case net::FtpFailure::TimedOut:
            return FetchFailure::TimedOut;
        case net::FtpFailure::DataConnectionFailed:
            return FetchFailure::DataConnectionFailed;
        case net::FtpFailure::TlsUnavailable:
            return FetchFailure::TlsUnavailable;
        case net::FtpFailure::TlsFailed:
            return FetchFailure::TlsFailed;
        case net::FtpFailure::TooLarge:
            return FetchFailure::TooLarge;
        case net::FtpFailure::Cancelled:
            return FetchFailure::Cancelled;
        case net::FtpFailure::TransferBroken:
            return FetchFailure::TransferBroken;
        case net::FtpFailure::LocalWrite:
            return FetchFailure::LocalWrite;
        case net::FtpFailure::Other:
            break;
    }
    return FetchFailure::Other;
}

}  // namespace

FetchResult FTPDownload(const UpdateServer& server, const QString& remoteName, PendingFile& target,
                        std::int64_t maxBytes, const FetchWatch& watch) {
    net::FtpSession ftp;
    ftp.SetServer(server.host, server.port);
    ftp.SetUserName(server.userName);
    ftp.SetPassword(server.password);
    ftp.SetLimits(server.limits);
    ftp.SetProgress(watch.progress);
    ftp.SetDeadline(watch.deadline);
    if (lcFtpTrace().isDebugEnabled()) {
        ftp.SetTrace([](std::string_view line) {
            qCDebug(lcFtpTrace).noquote() << platform::ToQString(line).trimmed();
        });
    }
    const net::FtpSession::Sink save = [&target, &watch](std::span<const char> bytes) {
        if (watch.digest != nullptr) {
            watch.digest->addData(QByteArrayView(bytes.data(), std::ssize(bytes)));
        }
        return target.Write(bytes);
    };
    const bool loggedIn = ftp.Open();
    const bool ok = loggedIn && ftp.ChangeFolder(server.folder) &&
                    (ftp.FileExists(remoteName) || ftp.FileExists(remoteName)) &&
                    ftp.Download(remoteName, save, maxBytes);
    FetchResult result;
    result.announcedSize = ftp.AnnouncedSize();
    if (!ok) {
        result.failure = FetchFailureOf(ftp.LastFailure());
        // Once logged in, a connection that cannot be made is the one for the transfer.
        if (loggedIn && result.failure == FetchFailure::CannotConnect) {
            result.failure = FetchFailure::DataConnectionFailed;
        }
        if (ftp.DeadlinePassed()) {
            result.failure = FetchFailure::DeadlinePassed;
        }
        result.detail =
            result.failure == FetchFailure::LocalWrite ? target.ErrorText() : ftp.LastErrorText();
    }
    ftp.Close();
    return result;
}

}  // namespace quorvane::update
