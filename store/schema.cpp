#include "store/schema.h"

#include <array>
#include <vector>

#include "platform/to_qstring.h"

namespace quorvane::store {
namespace {

struct GameKey {
    GameKind game;
    const char* code;
};

constexpr std::array<GameKey, kGameKinds.size()> kGameKeys{{
    {GameKind::AllOrNothing, "all_or_nothing"},
    {GameKind::Cash5, "cash_five"},
    {GameKind::Daily4, "daily_4"},
    {GameKind::LottoTexas, "lotto_texas"},
    {GameKind::MegaMillions, "mega_millions"},
    {GameKind::Pick3, "pick_3"},
    {GameKind::PowerBall, "powerball"},
    {GameKind::TwoStep, "texas_two_step"},
}};

constexpr bool KeysInKindOrder() {
    for (std::size_t i = 0; i < kGameKeys.size(); ++i) {
        if (kGameKeys[i].game != kGameKinds[i]) {
            return false;
        }
    }
    return true;
}
static_assert(KeysInKindOrder(), "one key per game, in GameKind order");

// Version 1: the draws of the results files and the plays the player saves.
QStringList VersionOne() {
    QStringList statements{
        QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
        QStringLiteral("CREATE TABLE games ("
                       " code TEXT PRIMARY KEY,"
                       " name TEXT NOT NULL"
                       ") WITHOUT ROWID"),
        // One row per draw: the numbers in drawn order joined by '-', the era the draw was
        // made under (RuleEra::Id()), draw_time '' for games drawn once a draw day. No CHECK
        // constraints: the results-file reader checks every row against its era's rules, and
        // SQLite's checks would halve the speed of an import.
        QStringLiteral("CREATE TABLE draws ("
                       " game TEXT NOT NULL REFERENCES games(code),"
                       " draw_date TEXT NOT NULL,"
                       " draw_time TEXT NOT NULL DEFAULT '',"
                       " numbers TEXT NOT NULL,"
                       " extra_ball INTEGER,"
                       " multiplier INTEGER,"
                       " era TEXT NOT NULL,"
                       " PRIMARY KEY (game, draw_date, draw_time)"
                       ") WITHOUT ROWID"),
        // A saved play: when it was saved (ISO 8601 local date and time), the optional note
        // and draw date (NULL when not given), and the extra ball box as shown (NULL for
        // games without one).
        QStringLiteral("CREATE TABLE plays ("
                       " id INTEGER PRIMARY KEY,"
                       " game TEXT NOT NULL REFERENCES games(code),"
                       " saved_at TEXT NOT NULL,"
                       " note TEXT,"
                       " draw_date TEXT,"
                       " extra_ball TEXT"
                       ")"),
        QStringLiteral("CREATE INDEX plays_by_game ON plays (game, saved_at)"),
        // The pick slots' texts, slot 1 first.
        QStringLiteral("CREATE TABLE play_picks ("
                       " play INTEGER NOT NULL REFERENCES plays(id) ON DELETE CASCADE,"
                       " slot INTEGER NOT NULL CHECK (slot >= 1),"
                       " text TEXT NOT NULL,"
                       " PRIMARY KEY (play, slot)"
                       ") WITHOUT ROWID"),
        // The bets exactly as shown (typed changes and line breaks kept), bet 1 first.
        QStringLiteral("CREATE TABLE play_bets ("
                       " play INTEGER NOT NULL REFERENCES plays(id) ON DELETE CASCADE,"
                       " bet INTEGER NOT NULL CHECK (bet >= 1),"
                       " text TEXT NOT NULL,"
                       " PRIMARY KEY (play, bet)"
                       ") WITHOUT ROWID"),
    };
    for (const GameKey& key : kGameKeys) {
        const QString name = platform::ToQString(Game(key.game).gameName);
        statements << QStringLiteral("INSERT INTO games (code, name) VALUES ('%1', '%2')")
                          .arg(QLatin1String(key.code), name);
    }
    return statements;
}

// Version 2, saved plays: the draw time of the play's first draw ('' for games drawn once a
// draw day, and for plays saved before the column), the Mega Millions multiplier printed on
// the ticket (NULL when not given) and how many consecutive draws the ticket covers
// (Multi-Draw; 1 for older plays). What each play won is never stored: it is worked out from
// the draws whenever they change.
QStringList VersionTwoPlays() {
    return {
        QStringLiteral("ALTER TABLE plays ADD COLUMN draw_time TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE plays ADD COLUMN multiplier INTEGER"),
        QStringLiteral("ALTER TABLE plays ADD COLUMN draw_count INTEGER NOT NULL DEFAULT 1"
                       " CHECK (draw_count >= 1)"),
    };
}

// Version 2, the draw history's part: changed draws. A results file may hold a draw that
// differs from the stored draw of the same game, date and draw time; the stored one is then
// replaced only when the player says so, and is kept here (the columns of `draws`, when it
// was replaced, as UTC ISO 8601, and from which file and line). A changed draw found while
// the program updated the history on its own waits in `changed_draws` (the file's version)
// until the player answers.
QStringList VersionTwoDrawHistory() {
    return {
        QStringLiteral("CREATE TABLE replaced_draws ("
                       " id INTEGER PRIMARY KEY,"
                       " game TEXT NOT NULL REFERENCES games(code),"
                       " draw_date TEXT NOT NULL,"
                       " draw_time TEXT NOT NULL DEFAULT '',"
                       " numbers TEXT NOT NULL,"
                       " extra_ball INTEGER,"
                       " multiplier INTEGER,"
                       " era TEXT NOT NULL,"
                       " replaced_at TEXT NOT NULL,"
                       " source TEXT NOT NULL,"
                       " source_line INTEGER NOT NULL"
                       ")"),
        QStringLiteral(
            "CREATE INDEX replaced_draws_by_draw ON replaced_draws (game, draw_date, draw_time)"),
        QStringLiteral("CREATE TABLE changed_draws ("
                       " game TEXT NOT NULL REFERENCES games(code),"
                       " draw_date TEXT NOT NULL,"
                       " draw_time TEXT NOT NULL DEFAULT '',"
                       " numbers TEXT NOT NULL,"
                       " extra_ball INTEGER,"
                       " multiplier INTEGER,"
                       " era TEXT NOT NULL,"
                       " found_at TEXT NOT NULL,"
                       " source TEXT NOT NULL,"
                       " source_line INTEGER NOT NULL,"
                       " PRIMARY KEY (game, draw_date, draw_time)"
                       ") WITHOUT ROWID"),
    };
}

// Version 2: the blocks of each part, run in one transaction.
QStringList VersionTwo() {
    QStringList statements;
    statements << VersionTwoPlays() << VersionTwoDrawHistory();
    return statements;
}

}  // namespace

std::span<const Migration> Migrations() {
    static const std::vector<Migration> steps{
        {1, VersionOne()},
        {2, VersionTwo()},
    };
    return steps;
}

QString GameCode(GameKind game) {
    return QLatin1String(kGameKeys[static_cast<std::size_t>(game)].code);
}

}  // namespace quorvane::store
