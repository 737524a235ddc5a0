#include "ui/history_settings.h"

#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace quorvane::ui {

using platform::ReadSetting;
using platform::ReadSettings;
using platform::RefusedSetting;
using platform::Setting;
using platform::SettingRange;
using platform::SettingRow;
using platform::SettingsFilePath;

namespace {

// Each game's settings key and the files the lottery publishes for it (see the header for the
// source), one row per game in GameKind order.
struct GameFiles {
    GameKind game;
    const char* key;
    const char* folder;
    const char* file;  // "%1" takes each draw time for a game drawn several times a day
};

constexpr const char* kDrawTimeSuffixes[] = {"morning", "day", "evening", "night"};

constexpr GameFiles kGameFiles[] = {
    {GameKind::AllOrNothing, "HistoryAddressAllOrNothing", "All_or_Nothing", "allornothing%1.csv"},
    {GameKind::Cash5, "HistoryAddressCash5", "Cash_Five", "cashfive.csv"},
    {GameKind::Daily4, "HistoryAddressDaily4", "Daily_4", "daily4%1.csv"},
    {GameKind::LottoTexas, "HistoryAddressLottoTexas", "Lotto_Texas", "lottotexas.csv"},
    {GameKind::MegaMillions, "HistoryAddressMegaMillions", "Mega_Millions", "megamillions.csv"},
    {GameKind::Pick3, "HistoryAddressPick3", "Pick_3", "pick3%1.csv"},
    {GameKind::PowerBall, "HistoryAddressPowerball", "Powerball", "powerball.csv"},
    {GameKind::TwoStep, "HistoryAddressTwoStep", "Texas_Two_Step", "texastwostep.csv"},
};

QStringList DefaultAddresses(const GameFiles& files) {
    const QString address = QLatin1String(kLotteryGamesAddress) + QLatin1String(files.folder) +
                            QLatin1String("/Winning_Numbers/") + QLatin1String(files.file);
    if (!address.contains(QLatin1String("%1"))) {
        return {address};
    }
    QStringList addresses;
    for (const char* suffix : kDrawTimeSuffixes) {
        addresses << address.arg(QLatin1String(suffix));
    }
    return addresses;
}

constexpr bool FilesInKindOrder() {
    for (std::size_t i = 0; i < std::size(kGameFiles); ++i) {
        if (kGameFiles[i].game != kGameKinds[i]) {
            return false;
        }
    }
    return std::size(kGameFiles) == kGameKinds.size();
}
static_assert(FilesInKindOrder(), "one entry per game, in GameKind order");

using net::HttpsLimits;

// A size or a wait: zero or less would refuse every file or never end a wait.
constexpr SettingRange kPositive{1, std::numeric_limits<qint64>::max()};

// Reads the addresses of the game in row `index` of kGameFiles.
template <std::size_t index>
std::optional<RefusedSetting> ReadAddresses(const QSettings& file, const char* key,
                                            SettingRange range, HistorySettings& settings) {
    return ReadSetting(file, key, settings.addresses[index], range);
}

constexpr SettingRow<HistorySettings> kOtherRows[] = {
    Setting<HistorySettings, &HistorySettings::limits, &HttpsLimits::caFile>("HistoryCaFile"),
    Setting<HistorySettings, &HistorySettings::limits, &HttpsLimits::connectTimeoutSeconds>(
        "HistoryConnectTimeoutSeconds", kPositive),
    Setting<HistorySettings, &HistorySettings::limits, &HttpsLimits::lowSpeedBytesPerSecond>(
        "HistoryLowSpeedBytesPerSecond", kPositive),
    Setting<HistorySettings, &HistorySettings::limits, &HttpsLimits::lowSpeedSeconds>(
        "HistoryLowSpeedSeconds", kPositive),
    Setting<HistorySettings, &HistorySettings::limits, &HttpsLimits::maxBytes>(
        "HistoryMaxFileBytes", kPositive),
    Setting<HistorySettings, &HistorySettings::updateAfterStart>(kUpdateAfterStartKey),
};

// Every game's row, in GameKind order, then the others.
template <std::size_t... game, std::size_t... other>
constexpr std::array<SettingRow<HistorySettings>, sizeof...(game) + sizeof...(other)> TableOf(
    std::index_sequence<game...>, std::index_sequence<other...>) {
    return {{SettingRow<HistorySettings>{kGameFiles[game].key, &ReadAddresses<game>}...,
             kOtherRows[other]...}};
}

constexpr auto kHistorySettingsTable = TableOf(std::make_index_sequence<std::size(kGameFiles)>(),
                                               std::make_index_sequence<std::size(kOtherRows)>());

}  // namespace

HistorySettings::HistorySettings() {
    for (const GameFiles& files : kGameFiles) {
        addresses[static_cast<std::size_t>(files.game)] = DefaultAddresses(files);
    }
}

const QStringList& HistorySettings::AddressesOf(GameKind game) const {
    return addresses[static_cast<std::size_t>(game)];
}

const char* AddressKeyOf(GameKind game) {
    return kGameFiles[static_cast<std::size_t>(game)].key;
}

HistorySettings ReadHistorySettings(QList<RefusedSetting>* refused) {
    return ReadHistorySettingsFrom(SettingsFilePath(), refused);
}

HistorySettings ReadHistorySettingsFrom(const QString& path, QList<RefusedSetting>* refused) {
    return ReadSettings(path, HistorySettingsTable(), refused);
}

std::span<const SettingRow<HistorySettings>> HistorySettingsTable() {
    return kHistorySettingsTable;
}

}  // namespace quorvane::ui
