#include "update/update_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/platform/app_paths.h"
#include "ui/platform/message_box.h"
#include "ui/platform/process.h"
#include "ui/platform/settings.h"
#include "ui/texts.h"
#include "update/download_progress.h"
#include "update/ftp_download.h"
#include "update/password_store.h"
#include "update/pending_file.h"
#include "update/read_version_file.h"
#include "update/update_texts.h"
#include "update/version_file.h"

namespace quorvane::update {
namespace {

using ui::MessageBoxes;
using ui::MessageButtons;
using ui::MessageIcon;

const QString kVersionFileName = QStringLiteral("version.txt");

QString Text(const char* text) {
    return QString::fromUtf8(text);
}
QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

UpdateServer ServerFrom(const ui::ProgramSettings& settings, const QString& password) {
    UpdateServer server;
    server.host = settings.updateServer;
    server.port = settings.updatePort;
    server.userName = settings.updateUserName;
    server.password = password;
    server.folder = settings.updateFolder;
    server.limits.connectTimeoutSeconds = settings.updateConnectTimeoutSeconds;
    server.limits.lowSpeedBytesPerSecond = settings.updateLowSpeedBytesPerSecond;
    server.limits.lowSpeedSeconds = settings.updateLowSpeedSeconds;
    server.limits.requireTls = settings.updateRequireTls;
    return server;
}

// What a failed fetch tells the user. `fileMissing` names the file that the server lacks,
// `localFolder` the folder it was to be saved in.
QString Cause(const FetchResult& result, const UpdateServer& server, const QString& fileMissing,
              std::int64_t maxBytes, const QString& localFolder) {
    switch (result.failure) {
        case FetchFailure::CannotConnect:
            return Text(texts::kCauseCannotConnect).arg(server.host);
        case FetchFailure::LoginRefused:
            return Text(texts::kCauseLoginRefused);
        case FetchFailure::FolderMissing:
            return Text(texts::kCauseFolderMissing).arg(server.folder);
        case FetchFailure::FileMissing:
            return fileMissing;
        case FetchFailure::TimedOut:
            return Text(texts::kCauseTimedOut);
        case FetchFailure::TlsUnavailable:
            return Text(texts::kCauseTlsUnavailable);
        case FetchFailure::TlsFailed:
            return Text(texts::kCauseTlsFailed).arg(result.detail);
        case FetchFailure::TooLarge:
            return Text(texts::kCauseTooLarge).arg(maxBytes);
        case FetchFailure::TransferBroken:
            return Text(texts::kCauseTransferBroken).arg(result.detail);
        case FetchFailure::LocalWrite:
            return Text(texts::kCauseLocalWrite).arg(Shown(localFolder), result.detail);
        case FetchFailure::None:
        case FetchFailure::Cancelled:
        case FetchFailure::Other:
            break;
    }
    return Text(texts::kCauseOther).arg(result.detail);
}

void ShowFailure(const char* frame, const QString& cause) {
    MessageBoxes::Show(Text(frame).arg(cause), MessageIcon::Exclamation, MessageButtons::Ok);
}

// One run of the check, with the settings, password and folders it was given.
class VersionCheck {
public:
    VersionCheck(const ui::ProgramSettings& settings, const QString& password,
                 const QString& dataFolder, const QString& downloadsFolder)
        : server_(ServerFrom(settings, password)),
          maxInstallerBytes_(settings.updateMaxInstallerBytes),
          dataFolder_(dataFolder),
          downloadsFolder_(downloadsFolder) {}

    void Run() {
        const QString localCopy = QDir(dataFolder_).filePath(kVersionFileName);
        if (!FetchVersionFile()) {
            return;
        }
        const VersionInfo version = ReadVersionFile(localCopy);
        QFile::remove(localCopy);
        if (!IsNewerVersion(version.latestVersion, Text(ui::texts::kRunningVersion))) {
            MessageBoxes::Show(Text(texts::kMostRecent));
            return;
        }
        if (!IsValidInstallerName(version.installerName)) {
            MessageBoxes::Show(Text(texts::kInvalidInstallerName), MessageIcon::Exclamation);
            return;
        }
        if (MessageBoxes::Show(Text(texts::kNewVersionQuestion), MessageIcon::Question,
                               MessageButtons::YesNo,
                               Text(texts::kDownloadTitle)) != ui::MessageAnswer::Yes) {
            return;
        }
        if (!DownloadInstaller(version.installerName)) {
            return;
        }
        const QString target = QDir(downloadsFolder_).filePath(version.installerName);
        MessageBoxes::Show(Text(texts::kComplete).arg(Shown(target)), MessageIcon::Information,
                           MessageButtons::Ok, Text(texts::kCompleteTitle));
        ui::ProcessControl::EndNow();
    }

private:
    // Fetches the version file into the data folder; false (after telling why) when it failed.
    bool FetchVersionFile() {
        if (!QFileInfo(dataFolder_).isDir()) {
            ShowFailure(texts::kCheckFailed,
                        Text(texts::kCauseDataFolderMissing).arg(Shown(dataFolder_)));
            return false;
        }
        PendingFile file(dataFolder_);
        FetchResult result{FetchFailure::LocalWrite, file.ErrorText()};
        if (file.IsOpen()) {
            result = FTPDownload(server_, kVersionFileName, file, kMaxVersionFileBytes);
        }
        return Settle(result, file, kVersionFileName, texts::kCheckFailed,
                      Text(texts::kCauseVersionFileMissing), kMaxVersionFileBytes, dataFolder_);
    }

    // Fetches the installer into the Downloads folder while showing the progress; false (after
    // telling why) when it failed or was cancelled.
    bool DownloadInstaller(const QString& name) {
        if (!QFileInfo(downloadsFolder_).isDir()) {
            ShowFailure(texts::kDownloadFailed,
                        Text(texts::kCauseDownloadsMissing).arg(Shown(downloadsFolder_)));
            return false;
        }
        PendingFile file(downloadsFolder_);
        FetchResult result{FetchFailure::LocalWrite, file.ErrorText()};
        if (file.IsOpen()) {
            RunWithProgress(name, [&](const FtpSession::Progress& progress) {
                result = FTPDownload(server_, name, file, maxInstallerBytes_, progress);
            });
        }
        if (result.failure == FetchFailure::Cancelled) {
            file.Discard();
            MessageBoxes::Show(Text(texts::kDownloadCancelled), MessageIcon::Information);
            return false;
        }
        return Settle(result, file, name, texts::kDownloadFailed,
                      Text(texts::kCauseInstallerMissing).arg(name), maxInstallerBytes_,
                      downloadsFolder_);
    }

    // Gives a fetched file its final name, or removes it and tells the user why it failed.
    bool Settle(FetchResult result, PendingFile& file, const QString& name, const char* frame,
                const QString& fileMissing, std::int64_t maxBytes, const QString& folder) {
        if (result.Succeeded() && !file.Commit(name)) {
            result = {FetchFailure::LocalWrite, file.ErrorText()};
        }
        if (result.Succeeded()) {
            return true;
        }
        file.Discard();
        ShowFailure(frame, Cause(result, server_, fileMissing, maxBytes, folder));
        return false;
    }

    UpdateServer server_;
    std::int64_t maxInstallerBytes_;
    QString dataFolder_;
    QString downloadsFolder_;
};

}  // namespace

void CheckForNewVersion() {
    VersionCheck check(ui::ProgramSettings::Load(), CurrentPasswordStore().ReadUpdatePassword(),
                       ui::DataFolder(), ui::DownloadsFolder());
    check.Run();
}

}  // namespace quorvane::update
