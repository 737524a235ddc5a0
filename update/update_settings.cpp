#include "update/update_settings.h"

#include <limits>

namespace quorvane::update {

using platform::Setting;
using platform::SettingRange;

namespace {

using platform::Setting;
using platform::SettingRange;

// A TCP port.
constexpr SettingRange kPort{1, 65535};
// A count, a size or a wait: zero or less would stop every transfer or never end a wait.
constexpr SettingRange kPositive{1, std::numeric_limits<qint64>::max()};

constexpr platform::SettingRow<UpdateSettings> kUpdateSettingsTable[] = {
    Setting<UpdateSettings, &UpdateSettings::server>("UpdateServer"),
    Setting<UpdateSettings, &UpdateSettings::userName>("UpdateUserName"),
    Setting<UpdateSettings, &UpdateSettings::folder>("UpdateFolder"),
    Setting<UpdateSettings, &UpdateSettings::port>("UpdatePort", kPort),
    Setting<UpdateSettings, &UpdateSettings::limits, &net::FtpLimits::requireTls>(
        "UpdateRequireTls"),
    Setting<UpdateSettings, &UpdateSettings::limits, &net::FtpLimits::connectTimeoutSeconds>(
        "UpdateConnectTimeoutSeconds", kPositive),
    Setting<UpdateSettings, &UpdateSettings::limits, &net::FtpLimits::lowSpeedBytesPerSecond>(
        "UpdateLowSpeedBytesPerSecond", kPositive),
    Setting<UpdateSettings, &UpdateSettings::limits, &net::FtpLimits::lowSpeedSeconds>(
        "UpdateLowSpeedSeconds", kPositive),
    Setting<UpdateSettings, &UpdateSettings::maxInstallerBytes>("UpdateMaxInstallerBytes",
                                                                kPositive),
    Setting<UpdateSettings, &UpdateSettings::versionFileTimeoutSeconds>(
        "UpdateVersionFileTimeoutSeconds", kPositive),
    Setting<UpdateSettings, &UpdateSettings::allowPlainPassword>("UpdateAllowPlainPassword"),
};

}  // namespace

UpdateSettings ReadUpdateSettings(QList<platform::RefusedSetting>* refused) {
    return ReadUpdateSettingsFrom(platform::SettingsFilePath(), refused);
}

UpdateSettings ReadUpdateSettingsFrom(const QString& path,
                                      QList<platform::RefusedSetting>* refused) {
    return platform::ReadSettings(path, UpdateSettingsTable(), refused);
}

std::span<const platform::SettingRow<UpdateSettings>> UpdateSettingsTable() {
    return kUpdateSettingsTable;
}

}  // namespace quorvane::update
