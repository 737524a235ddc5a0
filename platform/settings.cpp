/*
 * Binds ProgramSettings to the settings file: the table pairs each INI key with its field. Load or
 * LoadFrom start from a default ProgramSettings and overwrite each field whose key holds a value
 * it may take. No list of refused values is kept, so such fields quietly keep their defaults.
 */
#include "platform/settings.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvane::platform {
namespace {

constexpr SettingRow<ProgramSettings> kProgramSettingsTable[] = {
    Setting<ProgramSettings, &ProgramSettings::authorLine>("AuthorLine"),
    Setting<ProgramSettings, &ProgramSettings::webSiteAddress>("WebSiteAddress"),
};

}  // namespace

QString SettingsFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Quorvane/Quorvane.conf"));
}

std::span<const SettingRow<ProgramSettings>> ProgramSettingsTable() {
    return kProgramSettingsTable;
}

QString ProgramSettings::FilePath() {
    return SettingsFilePath();
}

ProgramSettings ProgramSettings::Load() {
    return LoadFrom(SettingsFilePath());
}

ProgramSettings ProgramSettings::LoadFrom(const QString& path) {
    return ReadSettings(path, ProgramSettingsTable());
}

}  // namespace quorvane::platform
