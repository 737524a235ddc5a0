#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

#include "engine/game_catalogue.h"
#include "net/https_session.h"
#include "platform/settings.h"

namespace quorvane::ui {

// Where the draw history's downloads come from, and their limits: the settings file's keys
// (SettingsFilePath), each defaulting to the value here. Each download reads them afresh.
//
// Each game's key holds the addresses of its results files, several separated by commas for a
// game drawn several times a day (one file per draw time). The defaults are the lottery's
// addresses, kLotteryGamesAddress + <game>/Winning_Numbers/<file>, on the lottery's current
// host (checked 2026-12-15: the lottery's own pages in reach do not show them; the host, folder
// and file names are the ones current independent programs that download the files use, and
// the program's help names the same host). An address the player wrote in the settings file
// is used as written. A player whose download fails can change them in the settings file, or
// use Import File... instead.
inline constexpr char kLotteryGamesAddress[] =
    "https://www.texaslottery.com/export/sites/lottery/Games/";

struct HistorySettings {
    // Each game's addresses, indexed by GameKind; read from the key of the game's row in
    // HistorySettingsTable ("HistoryAddressLottoTexas").
    std::array<QStringList, kGameKinds.size()> addresses;
    // Size cap per file, time-outs; caFile empty: the system's certificate authorities.
    net::HttpsLimits limits{.connectTimeoutSeconds = 15,
                            .lowSpeedBytesPerSecond = 1,
                            .lowSpeedSeconds = 30,
                            .maxBytes = std::int64_t{16} << 20,
                            .caFile = {}};

    // Whether the games whose history is overdue are updated after the main window is shown
    // (asking nothing: changed draws wait for the player in Draw History).
    bool updateAfterStart = false;

    HistorySettings();

    const QStringList& AddressesOf(GameKind game) const;
};

inline constexpr char kUpdateAfterStartKey[] = "HistoryUpdateAfterStart";

// The settings key of `game`'s addresses ("HistoryAddressLottoTexas").
const char* AddressKeyOf(GameKind game);

// The settings file's values (or the given file's). A value that its key may not take (a size,
// time-out or speed below 1, a list where one value belongs) leaves the default in place and is
// added to `refused` when given.
HistorySettings ReadHistorySettings(QList<platform::RefusedSetting>* refused = nullptr);
HistorySettings ReadHistorySettingsFrom(const QString& path,
                                        QList<platform::RefusedSetting>* refused = nullptr);

// The rows behind ReadHistorySettings, one per key.
std::span<const platform::SettingRow<HistorySettings>> HistorySettingsTable();

}  // namespace quorvane::ui
