#include "update/ftp_download.h"

#include <curl/curl.h>

#include <QLoggingCategory>

#include "platform/to_qstring.h"
#include "update/pending_file.h"

namespace quorvane::update {
namespace {

Q_LOGGING_CATEGORY(lcFtpTrace, "quorvane.update.ftp", QtWarningMsg)

FetchFailure Classify(int result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return FetchFailure::CannotConnect;
        case CURLE_LOGIN_DENIED:
            return FetchFailure::LoginRefused;
        case CURLE_REMOTE_ACCESS_DENIED:
            return FetchFailure::FolderMissing;
        case CURLE_REMOTE_FILE_NOT_FOUND:
            return FetchFailure::FileMissing;
        case CURLE_OPERATION_TIMEDOUT:
            return FetchFailure::TimedOut;
        case CURLE_USE_SSL_FAILED:
            return FetchFailure::TlsUnavailable;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return FetchFailure::TlsFailed;
        case CURLE_FILESIZE_EXCEEDED:
            return FetchFailure::TooLarge;
        case CURLE_ABORTED_BY_CALLBACK:
            return FetchFailure::Cancelled;
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
            return FetchFailure::DataConnectionFailed;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_FTP_COULDNT_RETR_FILE:
            return FetchFailure::TransferBroken;
        case CURLE_WRITE_ERROR:
            return FetchFailure::LocalWrite;
        default:
            return FetchFailure::Other;
    }
}

}  // namespace

FetchResult FTPDownload(const UpdateServer& server, const QString& remoteName, PendingFile& target,
                        std::int64_t maxBytes, const FetchWatch& watch) {
    FtpSession ftp;
    ftp.SetServer(server.host, server.port);
    ftp.SetUserName(server.userName);
    ftp.SetPassword(server.password);
    ftp.SetLimits(server.limits);
    ftp.SetProgress(watch.progress);
    ftp.SetDeadline(watch.deadline);
    if (lcFtpTrace().isDebugEnabled()) {
        ftp.SetTrace([](std::string_view line) {
            qCDebug(lcFtpTrace).noquote() << ui::ToQString(line).trimmed();
        });
    }
    const FtpSession::Sink save = [&target, &watch](std::span<const char> bytes) {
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
        result.failure = Classify(ftp.LastResult());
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
