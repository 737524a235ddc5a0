#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

#include "net/ftp_session.h"
#include "platform/settings.h"

namespace quorvane::update {

// The update check's keys of the settings file (platform::SettingsFilePath) as written there, each
// defaulting to its value in a default-built UpdateSettings. The password is not among them:
// the caller takes it from the keychain. MakeUpdateConfig turns them into what a check uses.
struct UpdateSettings {
    // UpdateServer: "host", "host:port", "[IPv6 address]" or "[IPv6 address]:port".
    QString server = QStringLiteral("ftp.brisklane.example");
    int port = 21;  // UpdatePort, when UpdateServer names none
    QString userName = QStringLiteral("anonymous");
    QString folder = QStringLiteral("/quorvane");
    net::FtpLimits limits;  // UpdateRequireTls and the connection's waits
    std::int64_t maxInstallerBytes = std::int64_t{1} << 30;
    int versionFileTimeoutSeconds = 60;  // the whole fetch of the version file
    bool allowPlainPassword = false;     // a stored password may go without TLS
};

// Reads the update keys of the settings file (or the given one). A value that its key may not
// take (a port outside 1 to 65535, a number below 1, a yes/no that is not true/false/1/0, a
// list) leaves the default in place and is added to `refused` when given. Each check reads
// them afresh.
UpdateSettings ReadUpdateSettings(QList<platform::RefusedSetting>* refused = nullptr);
UpdateSettings ReadUpdateSettingsFrom(const QString& path,
                                      QList<platform::RefusedSetting>* refused = nullptr);

// The rows behind ReadUpdateSettings, one per key.
std::span<const platform::SettingRow<UpdateSettings>> UpdateSettingsTable();

}  // namespace quorvane::update
