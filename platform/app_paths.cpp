#include "platform/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvane::platform {

namespace {
QString& FixedDataFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString DataFolder() {
    QString& folder = FixedDataFolder();
    if (folder.isEmpty()) {
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                     .filePath(QStringLiteral("Quorvane"));
    }
    return folder;
}

void OverrideDataFolder(const QString& path) {
    FixedDataFolder() = path;
}

QString LocateDataFile(const QString& fileName) {
    const QString own = QDir(DataFolder()).filePath(fileName);
    if (QFileInfo(own).exists() || QFileInfo(own).isSymLink()) {
        return own;
    }
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("quorvane/") + fileName);
    return installed.isEmpty() ? own : installed;
}

QString DownloadsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

}  // namespace quorvane::platform
