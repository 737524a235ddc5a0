#include "update/update_config.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/translation.h"
#include "update/update_texts.h"

namespace quorvane::update {
namespace {

constexpr int kMaxPort = 65535;

bool HasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

std::optional<ServerAddress> ParseServerAddress(const QString& text) {
    // [v6]:port, [v6], host:port, then anything else as a bare host (IPv6 without brackets).
    static const QRegularExpression kBracketed(QStringLiteral("^\\[([^\\[\\]]+)\\](?::(\\d+))?$"));
    static const QRegularExpression kWithPort(QStringLiteral("^([^:\\[\\]]+):(\\d+)$"));
    static const QRegularExpression kForbidden(QStringLiteral("[\\s/\\\\@?#\\[\\]]"));
    ServerAddress address;
    QString port;
    if (const auto match = kBracketed.match(text); match.hasMatch()) {
        address.host = match.captured(1);
        port = match.captured(2);
    } else if (const auto withPort = kWithPort.match(text); withPort.hasMatch()) {
        address.host = withPort.captured(1);
        port = withPort.captured(2);
    } else if (text.count(QChar(u':')) == 1) {
        return std::nullopt;  // "host:" or "host:abc"
    } else {
        address.host = text;
    }
    if (address.host.isEmpty() || address.host.contains(kForbidden) ||
        HasControlCharacter(address.host)) {
        return std::nullopt;
    }
    if (!port.isEmpty()) {
        bool ok = false;
        address.port = port.toInt(&ok);
        if (!ok || address.port < 1 || address.port > kMaxPort) {
            return std::nullopt;
        }
    }
    return address;
}

UpdateConfig MakeUpdateConfig(const UpdateSettings& settings,
                              const QList<platform::RefusedSetting>& refused,
                              const QString& password) {
    UpdateConfig config;
    for (const platform::RefusedSetting& setting : refused) {
        config.ignored
            << platform::Tr(texts::kSettingIgnored).arg(setting.key, setting.written, setting.kept);
    }
    UpdateServer& server = config.server;
    server.userName = settings.userName;
    server.password = password;
    server.folder = settings.folder;
    server.port = settings.port;
    server.limits = settings.limits;
    const bool passwordNeedsTls = !password.isEmpty() && !settings.allowPlainPassword;
    server.limits.requireTls = settings.limits.requireTls || passwordNeedsTls;
    config.tlsForPassword = passwordNeedsTls && !settings.limits.requireTls;
    config.maxInstallerBytes = settings.maxInstallerBytes;
    config.versionFileTimeoutSeconds = settings.versionFileTimeoutSeconds;

    const std::optional<ServerAddress> address = ParseServerAddress(settings.server);
    if (!address) {
        config.refusal = platform::Tr(texts::kCauseBadServer).arg(settings.server);
    } else {
        server.host = address->host;
        if (address->port != 0) {
            server.port = address->port;
        }
    }
    // libcurl sends both as they are: a line break would start a further FTP command.
    if (HasControlCharacter(server.userName)) {
        config.refusal = platform::Tr(texts::kCauseUserNameControl);
    } else if (HasControlCharacter(password)) {
        config.refusal = platform::Tr(texts::kCausePasswordControl);
    }
    return config;
}

}  // namespace quorvane::update
