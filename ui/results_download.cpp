/*
 * Downloads each address in turn into a temporary file in the given folder and returns every
 * file's bytes, or a translated problem and no files. A configured CA file is opened through
 * OpenDataFile before any session exists. One HttpsSession, given the limits, fetches every
 * address. Its sink writes straight into the current temporary file, and its progress callback
 * adds the bytes of earlier files so the caller sees one running count. The first failure,
 * cancellation or local write error stops the loop, clears the files already read and returns.
 */
#include "ui/results_download.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "platform/data_file.h"
#include "platform/translation.h"
#include "ui/history_texts.h"

namespace quorvane::ui {

using platform::DataFileContent;
using platform::OpenDataFile;
using platform::Tr;

namespace {

namespace texts = history_texts;

// Maps the failure kind to a cause phrase for kDownloadFailed. None, Cancelled and Other fall
// through to kCauseOther with the detail, so every kind yields a phrase. TooLarge reports the
// configured limit, not the bytes received.
QString Cause(const net::HttpsResult& result, const net::HttpsLimits& limits, const QString& folder,
              const QString& writeError) {
    using net::HttpsFailure;
    switch (result.failure) {
        case HttpsFailure::None:
            break;
        case HttpsFailure::NotHttps:
            return Tr(texts::kCauseNotHttps);
        case HttpsFailure::CannotConnect:
            return Tr(texts::kCauseCannotConnect).arg(result.detail);
        case HttpsFailure::TimedOut:
            return Tr(texts::kCauseTimedOut);
        case HttpsFailure::CertificateRejected:
            return Tr(texts::kCauseCertificate).arg(result.detail);
        case HttpsFailure::SecureChannelFailed:
            return Tr(texts::kCauseSecureChannel).arg(result.detail);
        case HttpsFailure::HttpError:
            return Tr(texts::kCauseHttp).arg(result.httpStatus);
        case HttpsFailure::TooLarge:
            return Tr(texts::kCauseTooLarge).arg(limits.maxBytes);
        case HttpsFailure::TransferBroken:
            return Tr(texts::kCauseBroken).arg(result.detail);
        case HttpsFailure::LocalWrite:
            // writeError is the temporary file's error string, passed in by the caller.
            return Tr(texts::kCauseLocalWrite).arg(QDir::toNativeSeparators(folder), writeError);
        case HttpsFailure::Cancelled:
        case HttpsFailure::Other:
            break;
    }
    return Tr(texts::kCauseOther).arg(result.detail);
}

}  // namespace

ResultsDownload DownloadResultsFiles(const QStringList& addresses, const net::HttpsLimits& limits,
                                     const QString& folder,
                                     const net::HttpsSession::Progress& progress) {
    ResultsDownload download;
    // libcurl opens the certificate file itself and would wait on a pipe: check it first.
    if (!limits.caFile.isEmpty()) {
        QFile caFile;
        const DataFileContent opened = OpenDataFile(limits.caFile, caFile);
        // Any status but Read stops before connecting. The message names the first address, or an
        // empty one when the list is empty.
        if (opened.status != DataFileContent::Status::Read) {
            download.problem =
                Tr(texts::kDownloadFailed)
                    .arg(addresses.value(0),
                         Tr(texts::kCauseCaFile)
                             .arg(QDir::toNativeSeparators(limits.caFile), opened.reason));
            return download;
        }
    }
    // One session serves every address, with its limits set once before the first download.
    net::HttpsSession session;
    session.SetLimits(limits);
    std::int64_t earlier = 0;  // bytes of the files already fetched
    for (const QString& address : addresses) {
        QTemporaryFile file(QDir(folder).filePath(QLatin1String(kDownloadFileTemplate)));
        if (!file.open()) {
            download.problem =
                Tr(texts::kDownloadFailed)
                    .arg(address, Tr(texts::kCauseLocalWrite)
                                      .arg(QDir::toNativeSeparators(folder), file.errorString()));
            // Drops the files read from earlier addresses, so a failure never returns a partial
            // set.
            download.files.clear();
            return download;
        }
        // Reports success only when every byte was written; a short write returns false to the
        // session.
        const net::HttpsSession::Sink sink = [&file](std::span<const char> bytes) {
            return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                   static_cast<qint64>(bytes.size());
        };
        // Progress is cumulative: with files of 100 and 50 bytes, 30 bytes into the second reports
        // 130. A total is passed only for a single address, since one file's total is not the
        // total of all; otherwise it is -1. Without a caller callback this returns true.
        const net::HttpsSession::Progress overall = [&](std::int64_t received, std::int64_t total) {
            return !progress || progress(earlier + received, addresses.size() == 1 ? total : -1);
        };
        const net::HttpsResult result = session.Download(address, sink, overall);
        // A transfer that succeeded but cannot be flushed is still a local write failure.
        // Cancellation is tested before other failures, so it gets its own message and sets
        // cancelled.
        if (result.Succeeded() && !file.flush()) {
            download.problem =
                Tr(texts::kDownloadFailed)
                    .arg(address, Tr(texts::kCauseLocalWrite)
                                      .arg(QDir::toNativeSeparators(folder), file.errorString()));
        } else if (result.failure == net::HttpsFailure::Cancelled) {
            download.cancelled = true;
            download.problem = Tr(texts::kDownloadCancelled);
        } else if (!result.Succeeded()) {
            download.problem = Tr(texts::kDownloadFailed)
                                   .arg(address, Cause(result, limits, folder, file.errorString()));
        }
        if (!download.problem.isEmpty()) {
            download.files.clear();
            return download;  // the temporary file is removed with `file`
        }
        // Advances the offset added to later progress reports.
        earlier += result.bytes;
        // Rewinds the still-open file to read back what the sink wrote.
        file.seek(0);
        download.files.push_back({address, file.readAll()});
    }
    // Every address succeeded, and files follow the order of addresses.
    return download;
}

}  // namespace quorvane::ui
