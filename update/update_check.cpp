#include "update/update_check.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <optional>

#include "platform/app_paths.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/to_qstring.h"
#include "platform/translation.h"
#include "platform/version.h"
#include "update/download_progress.h"
#include "update/ftp_download.h"
#include "update/password_store.h"
#include "update/pending_file.h"
#include "update/read_version_file.h"
#include "update/update_config.h"
#include "update/update_settings.h"
#include "update/update_texts.h"
#include "update/version_file.h"

namespace quorvane::update {

using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;

const QString kVersionFileName = QStringLiteral("version.txt");
// The progress window stays away while a check on a normal server runs.
constexpr std::chrono::milliseconds kQuietCheck{1000};
// Temporary files older than this were left by a run that was killed; younger ones may belong
// to a check running in another instance of the program.
constexpr std::chrono::hours kStaleAfter{24};

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One run of the check, with the configuration and folders it was given.
class VersionCheck {
public:
    VersionCheck(UpdateConfig config, const QString& dataFolder, const QString& downloadsFolder)
        : config_(std::move(config)), dataFolder_(dataFolder), downloadsFolder_(downloadsFolder) {}

    void Run() {
        for (const QString& folder : {dataFolder_, downloadsFolder_}) {
            PendingFile::RemoveStale(folder, kStaleAfter);
        }
        if (!config_.refusal.isEmpty()) {
            End(platform::Tr(texts::kCheckFailed).arg(config_.refusal), MessageIcon::Exclamation);
            return;
        }
        const QString localCopy = QDir(dataFolder_).filePath(kVersionFileName);
        FetchJob versionJob{.remoteName = kVersionFileName,
                            .folder = dataFolder_,
                            .maxBytes = kMaxVersionFileBytes,
                            .failure = texts::kCheckFailed,
                            .cancelled = texts::kCheckCancelled,
                            .folderMissing = texts::kCauseDataFolderMissing,
                            .fileMissing = platform::Tr(texts::kCauseVersionFileMissing),
                            .view = {.fileName = {}, .showAfter = kQuietCheck},
                            .timeoutSeconds = config_.versionFileTimeoutSeconds};
        if (!Fetch(versionJob)) {
            return;
        }
        const VersionInfo version = ReadVersionFile(localCopy);
        QFile::remove(localCopy);
        if (!IsNewerVersion(version.latestVersion,
                            platform::ToQString(platform::kProgramVersion))) {
            End(platform::Tr(texts::kMostRecent));
            return;
        }
        const QString& installer = version.installerName;
        if (!IsValidInstallerName(installer)) {
            End(platform::Tr(texts::kInvalidInstallerName), MessageIcon::Exclamation);
            return;
        }
        std::optional<QByteArray> checksum;
        if (version.checksumLine) {
            checksum = ParseChecksumLine(*version.checksumLine);
            if (!checksum) {
                End(platform::Tr(texts::kChecksumLineInvalid), MessageIcon::Exclamation);
                return;
            }
        }
        if (MessageBoxes::Show(platform::Tr(texts::kNewVersionQuestion), MessageIcon::Question,
                               MessageButtons::YesNo, platform::Tr(texts::kDownloadTitle)) !=
            platform::MessageAnswer::Yes) {
            return;
        }
        const QString target = QDir(downloadsFolder_).filePath(installer);
        // Also a symbolic link that leads nowhere takes the name.
        const bool taken = QFileInfo(target).exists() || QFileInfo(target).isSymLink();
        if (taken &&
            MessageBoxes::Show(
                platform::Tr(texts::kReplaceQuestion).arg(installer, Shown(downloadsFolder_)),
                MessageIcon::Question, MessageButtons::YesNo,
                platform::Tr(texts::kDownloadTitle)) != platform::MessageAnswer::Yes) {
            End(platform::Tr(texts::kReplaceDeclined).arg(installer, Shown(downloadsFolder_)),
                MessageIcon::Information);
            return;
        }
        FetchJob installerJob{
            .remoteName = installer,
            .folder = downloadsFolder_,
            .maxBytes = config_.maxInstallerBytes,
            .failure = texts::kDownloadFailed,
            .cancelled = texts::kDownloadCancelled,
            .folderMissing = texts::kCauseDownloadsMissing,
            .fileMissing = platform::Tr(texts::kCauseInstallerMissing).arg(installer),
            .view = {.fileName = installer, .showAfter = {}},
            .existing = taken ? PendingFile::Existing::Replace : PendingFile::Existing::Keep,
            .sha256 = checksum};
        std::int64_t announcedSize = -1;
        if (!Fetch(installerJob, &announcedSize)) {
            return;
        }
        // Without a size or a checksum a transfer that ended early looks like a whole one.
        const QString unchecked =
            checksum || announcedSize >= 0
                ? QString()
                : platform::Tr(texts::kSizeUnknown) + QStringLiteral("\r\n\r\n");
        End(platform::Tr(texts::kComplete).arg(Shown(target), unchecked), MessageIcon::Information,
            platform::Tr(texts::kCompleteTitle));
        platform::ProcessControl::EndNow();
    }

private:
    // One file to fetch into a local folder, and what to say when that fails.
    struct FetchJob {
        QString remoteName;
        QString folder;
        std::int64_t maxBytes;
        const char* failure;        // the message frame
        const char* cancelled;      // the message after Cancel
        const char* folderMissing;  // the cause when the local folder does not exist
        QString fileMissing;        // the cause when the server lacks the file
        ProgressView view;
        int timeoutSeconds = 0;  // for the whole fetch; 0: none
        PendingFile::Existing existing = PendingFile::Existing::Replace;
        std::optional<QByteArray> sha256{};  // the file's digest, when known
    };

    // Shows the message that ends the check, with a line for each setting that was ignored.
    void End(QString text, MessageIcon icon = MessageIcon::None, const QString& title = {}) {
        if (!config_.ignored.isEmpty()) {
            text += QStringLiteral("\r\n\r\n") + config_.ignored.join(QStringLiteral("\r\n"));
        }
        MessageBoxes::Show(text, icon, MessageButtons::Ok, title);
    }

    void EndWithFailure(const char* frame, const QString& cause) {
        End(platform::Tr(frame).arg(cause), MessageIcon::Exclamation);
    }

    // What a failed fetch tells the user.
    QString Cause(const FetchResult& result, const FetchJob& job) const {
        const UpdateServer& server = config_.server;
        switch (result.failure) {
            case FetchFailure::CannotConnect:
                return platform::Tr(texts::kCauseCannotConnect).arg(server.host);
            case FetchFailure::LoginRefused:
                return platform::Tr(texts::kCauseLoginRefused);
            case FetchFailure::FolderMissing:
                return platform::Tr(texts::kCauseFolderMissing).arg(server.folder);
            case FetchFailure::FileMissing:
                return job.fileMissing;
            case FetchFailure::TimedOut:
                return platform::Tr(texts::kCauseTimedOut);
            case FetchFailure::DeadlinePassed:
                return platform::Tr(texts::kCauseDeadline).arg(job.timeoutSeconds);
            case FetchFailure::DataConnectionFailed:
                return platform::Tr(texts::kCauseDataConnection).arg(server.host, result.detail);
            case FetchFailure::TlsUnavailable:
                return platform::Tr(config_.tlsForPassword ? texts::kCauseTlsForPassword
                                                           : texts::kCauseTlsUnavailable);
            case FetchFailure::TlsFailed:
                return platform::Tr(texts::kCauseTlsFailed).arg(result.detail);
            case FetchFailure::TooLarge:
                return platform::Tr(texts::kCauseTooLarge).arg(job.maxBytes);
            case FetchFailure::TransferBroken:
                return platform::Tr(texts::kCauseTransferBroken).arg(result.detail);
            case FetchFailure::LocalWrite:
                return platform::Tr(texts::kCauseLocalWrite).arg(Shown(job.folder), result.detail);
            case FetchFailure::None:
            case FetchFailure::Cancelled:
            case FetchFailure::Other:
                break;
        }
        return platform::Tr(texts::kCauseOther).arg(result.detail);
    }

    // Fetches the file into its folder under its own name, on a worker thread while the
    // window answers; false (after telling the user why) when it failed or was cancelled, and
    // then nothing is left behind. `announcedSize` receives the size the server gave, -1: none.
    bool Fetch(const FetchJob& job, std::int64_t* announcedSize = nullptr) {
        if (!QFileInfo(job.folder).isDir()) {
            EndWithFailure(job.failure, platform::Tr(job.folderMissing).arg(Shown(job.folder)));
            return false;
        }
        PendingFile file(job.folder);
        FetchResult result{FetchFailure::LocalWrite, file.ErrorText()};
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (file.IsOpen()) {
            RunWithProgress(job.view, [&](const net::FtpSession::Progress& progress) {
                FetchWatch watch{
                    .progress = progress,
                    .deadline = job.timeoutSeconds > 0
                                    ? QDeadlineTimer(std::chrono::seconds(job.timeoutSeconds))
                                    : QDeadlineTimer(QDeadlineTimer::Forever),
                    .digest = job.sha256 ? &digest : nullptr};
                result = FTPDownload(config_.server, job.remoteName, file, job.maxBytes, watch);
            });
        }
        if (announcedSize != nullptr) {
            *announcedSize = result.announcedSize;
        }
        if (result.Succeeded() && job.sha256 && digest.result() != *job.sha256) {
            file.Discard();
            EndWithFailure(job.failure, platform::Tr(texts::kCauseChecksumMismatch));
            return false;
        }
        if (result.Succeeded() && !file.Commit(job.remoteName, job.existing)) {
            if (file.NameTaken()) {
                EndWithFailure(
                    job.failure,
                    platform::Tr(texts::kCauseNameTaken).arg(job.remoteName, Shown(job.folder)));
                return false;
            }
            result = {FetchFailure::LocalWrite, file.ErrorText()};
        }
        if (result.Succeeded()) {
            return true;
        }
        file.Discard();
        if (result.failure == FetchFailure::Cancelled) {
            End(platform::Tr(job.cancelled), MessageIcon::Information);
        } else {
            EndWithFailure(job.failure, Cause(result, job));
        }
        return false;
    }

    UpdateConfig config_;
    QString dataFolder_;
    QString downloadsFolder_;
};

}  // namespace

void CheckForNewVersion() {
    // Window events are processed while the check waits for the server, so the menu command
    // can come again before the progress window shows; one check at a time.
    static bool running = false;
    if (running) {
        return;
    }
    running = true;
    QList<platform::RefusedSetting> refused;
    const UpdateSettings settings = ReadUpdateSettings(&refused);
    VersionCheck check(
        MakeUpdateConfig(settings, refused, CurrentPasswordStore().ReadUpdatePassword()),
        platform::DataFolder(), platform::DownloadsFolder());
    check.Run();
    running = false;
}

}  // namespace quorvane::update
