#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// The eight games, alphabetical by name: the order of the main window's buttons and menus.
enum class GameKind {
    AllOrNothing,
    Cash5,
    Daily4,
    LottoTexas,
    MegaMillions,
    Pick3,
    PowerBall,
    TwoStep
};

inline constexpr std::array kGameKinds{
    GameKind::AllOrNothing, GameKind::Cash5, GameKind::Daily4,    GameKind::LottoTexas,
    GameKind::MegaMillions, GameKind::Pick3, GameKind::PowerBall, GameKind::TwoStep};

// The wheel tables; several games share one.
enum class WheelId { Pick3, Daily4, Cash5, LottoTexas, AllOrNothing };

// The steps that put a freshly built bet list in order.
enum class OrderingStep { SortBetNumbers, SortBetList, FormatTwoLineBets };

// A ball drawn from its own field (Powerball, Mega Ball, Bonus Ball).
struct ExtraBall {
    std::string_view ballName;  // "Mega Ball"
    int lowest;
    int highest;
};

// What the program does with one game: its pick slots, its wheel, how its bets are put in order
// and printed. How the windows show it (window, control and caption names) is ui/'s
// (ui/game_presentation.h); the rules its draws follow are the rule eras' (engine/draw_rules.h).
struct GameSpec {
    GameKind kind;
    std::string_view gameName;  // "All or Nothing"
    int slotCount;
    int betCount;
    WheelId wheel;
    bool twoLineBets;
    std::span<const OrderingStep> orderingSteps;
    int comparedPositions;  // positions CompareBets looks at; 0 when the list is not sorted
    std::string_view printHeader;
    int printWideUpTo;  // bets 1..printWideUpTo print in the wide form, the rest narrow

    // The rules the game windows play: those of the game's current era (CurrentEra in
    // engine/draw_rules.h), filled in from it, never written in the catalogue.
    int lowest = 0;
    int highest = 0;
    bool repeatsAllowed = false;  // digits repeat (Pick-3, Daily-4)
    int numbersPerBet = 0;        // as many as are drawn
    std::optional<ExtraBall> extraBall{};
};

// The constant record of every game, one per GameKind.
class GameCatalogue {
public:
    // A kind outside GameKind is a programming error: the program stops rather than answer
    // with another game's record.
    static const GameSpec& Lookup(GameKind kind);
    // All eight records in GameKind order.
    static std::span<const GameSpec> All();
};

inline const GameSpec& Game(GameKind kind) {
    return GameCatalogue::Lookup(kind);
}

// The most pick slots and bets a game has.
inline constexpr int kMaxSlots = 18;
inline constexpr int kMaxBets = 43;

}  // namespace quorvane
