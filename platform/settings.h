#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>

namespace quorvane::platform {

// The program's configuration file: an INI file in the user's configuration folder
// (Linux: $XDG_CONFIG_HOME/Quorvane/Quorvane.conf). Each part of the program reads its own keys
// through a table of SettingRow. The update password is never kept here: it lives in the
// system keychain.
QString SettingsFilePath();

// A value the settings file holds for a key that its field may not take; the field kept its
// default.
struct RefusedSetting {
    QString key;
    QString written;  // the value as the file holds it
    QString kept;     // the field's value that stayed, as text
};

// The values a numeric field may take; a setting outside them is refused.
struct SettingRange {
    qint64 min = std::numeric_limits<qint64>::min();
    qint64 max = std::numeric_limits<qint64>::max();
};

// A value of T read from the settings file's `value`: a yes/no field takes true, false, 1 or 0;
// a number takes a whole number in `range` and in T's own; a list field takes one entry or
// several; other text takes anything but a list (an unquoted comma makes one). nullopt when
// `value` is none of these.
template <class T>
std::optional<T> SettingValue(const QVariant& value, SettingRange range) {
    if constexpr (std::is_same_v<T, QStringList>) {
        return value.toStringList();
    }
    if (value.typeId() == QMetaType::QStringList) {
        return std::nullopt;
    }
    // The file gives text; a value set in this process may come back typed.
    const QString text = value.toString().trimmed();
    if constexpr (std::is_same_v<T, bool>) {
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == u'1') {
            return true;
        }
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == u'0') {
            return false;
        }
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (!ok || number < std::max<qint64>(range.min, std::numeric_limits<T>::min()) ||
            number > std::min<qint64>(range.max, std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    } else {
        QVariant converted = value;
        if (!converted.convert(QMetaType::fromType<T>())) {
            return std::nullopt;
        }
        return converted.value<T>();
    }
}

// Reads `key` into `field` when the file holds a value of it that the field may take (see
// SettingValue); a value it may not take leaves the field as it is and is returned. No such key,
// or a missing, unreadable or corrupt file, leaves the field as it is.
template <class T>
std::optional<RefusedSetting> ReadSetting(const QSettings& file, const char* key, T& field,
                                          SettingRange range = {}) {
    if (file.status() != QSettings::NoError) {
        return std::nullopt;
    }
    const QVariant value = file.value(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    if (std::optional<T> taken = SettingValue<T>(value, range)) {
        field = *std::move(taken);
        return std::nullopt;
    }
    const QString written = value.typeId() == QMetaType::QStringList
                                ? value.toStringList().join(QChar(u','))
                                : value.toString();
    return RefusedSetting{QString::fromLatin1(key), written, QVariant::fromValue(field).toString()};
}

// One key of the settings file, the field of the settings structure S that it fills and the
// values a number there may take. The field's value in a default-built S is the key's default,
// so the defaults stand in one place.
template <class S>
struct SettingRow {
    const char* key;
    std::optional<RefusedSetting> (*read)(const QSettings& file, const char* key,
                                          SettingRange range, S& settings);
    SettingRange range{};
};

// Reads the field reached from S through the data-member pointers `Path`. A class template
// rather than a lambda inside Setting: GCC 12 gives lambdas in function templates whose
// arguments are member pointers of one type the same mangled name, so the linker would keep
// one of them for every field of that type.
template <class S, auto... Path>
struct SettingField {
    static std::optional<RefusedSetting> Read(const QSettings& file, const char* name,
                                              SettingRange allowed, S& settings) {
        // clang-format off
        return ReadSetting(file, name, (settings .* ... .* Path), allowed);
        // clang-format on
    }
};

// The row of `key` for the field reached from S through the data-member pointers `Path`,
// e.g. Setting<UpdateSettings, &UpdateSettings::limits, &FtpLimits::lowSpeedSeconds>("Key").
template <class S, auto... Path>
constexpr SettingRow<S> Setting(const char* key, SettingRange range = {}) {
    return {key, &SettingField<S, Path...>::Read, range};
}

// A default-built S with every row's key read from the settings file at `path`. Each value the
// file holds that its row refuses is added to `refused` (when given); its field keeps the
// default.
template <class S>
S ReadSettings(const QString& path, std::span<const SettingRow<S>> rows,
               QList<RefusedSetting>* refused = nullptr) {
    S settings{};
    const QSettings file(path, QSettings::IniFormat);
    for (const SettingRow<S>& row : rows) {
        std::optional<RefusedSetting> refusal = row.read(file, row.key, row.range, settings);
        if (refusal && refused != nullptr) {
            refused->append(*std::move(refusal));
        }
    }
    return settings;
}

// The keys the windows use. The program reads them once, at start.
struct ProgramSettings {
    QString authorLine = QStringLiteral("The Quorvane Team");
    QString webSiteAddress = QStringLiteral("https://www.brisklane.example/");

    // Reads the settings file (or the given one).
    static ProgramSettings Load();
    static ProgramSettings LoadFrom(const QString& path);
    // The settings file's path (SettingsFilePath).
    static QString FilePath();
};

// The rows of ProgramSettings.
std::span<const SettingRow<ProgramSettings>> ProgramSettingsTable();

}  // namespace quorvane::platform
