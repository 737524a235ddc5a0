#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/settings.h"
#include "update/ftp_download.h"
#include "update/update_settings.h"

namespace quorvane::update {

// A host with the port written beside it (0 when none was).
struct ServerAddress {
    QString host;
    int port = 0;
};

// Reads the UpdateServer setting: "host", "host:port", "[IPv6 address]" or
// "[IPv6 address]:port"; a bare IPv6 address (two or more colons, no brackets) is a host.
// nullopt when the text is none of these, the port is not 1 to 65535, or the host is empty or
// holds a blank, a control character or one of / \ @ ? # [ ].
std::optional<ServerAddress> ParseServerAddress(const QString& text);

// What one check uses, taken from the settings and the stored password.
struct UpdateConfig {
    UpdateServer server;
    std::int64_t maxInstallerBytes = 0;
    int versionFileTimeoutSeconds = 0;
    // TLS is required because a password is stored and UpdateAllowPlainPassword is false,
    // not because UpdateRequireTls asks for it.
    bool tlsForPassword = false;
    // One line (texts::kSettingIgnored) per value that was not valid and gave way to its default.
    QStringList ignored;
    // Why the check must not connect at all (a cause for texts::kCheckFailed); empty when it may.
    QString refusal;
};

// Builds a check's configuration from the update `settings`, the values of the settings file
// that ReadUpdateSettings `refused` (each gives one line in `ignored`) and the stored
// `password`. A port written in UpdateServer wins over UpdatePort. TLS is required when
// UpdateRequireTls says so, and when a password is stored unless UpdateAllowPlainPassword allows
// sending it in clear text; without a password (an anonymous login) TLS is tried and plain FTP
// accepted. A user name or password with a control character, or an UpdateServer that
// ParseServerAddress refuses, gives a refusal.
UpdateConfig MakeUpdateConfig(const UpdateSettings& settings,
                              const QList<platform::RefusedSetting>& refused,
                              const QString& password);

}  // namespace quorvane::update
