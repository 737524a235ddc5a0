#include "engine/game_catalogue.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "engine/draw_rules.h"

namespace quorvane {
namespace {

constexpr std::array<OrderingStep, 0> kNoSteps{};
constexpr std::array<OrderingStep, 2> kSortSteps{OrderingStep::SortBetNumbers,
                                                 OrderingStep::SortBetList};
constexpr std::array<OrderingStep, 3> kTwoLineSteps{
    OrderingStep::SortBetNumbers, OrderingStep::SortBetList, OrderingStep::FormatTwoLineBets};

// The records without their rules (see GameSpec); Games() fills those in.
constexpr std::array<GameSpec, kGameKinds.size()> kGames{{
    {
        .kind = GameKind::AllOrNothing,
        .gameName = "All or Nothing",
        .slotCount = 15,
        .betCount = 43,
        .wheel = WheelId::AllOrNothing,
        .twoLineBets = true,
        .orderingSteps = kTwoLineSteps,
        .comparedPositions = 6,
        .printHeader = "All Or Nothing Quorvane Bets List",
        .printWideUpTo = 9,
    },
    {
        .kind = GameKind::Cash5,
        .gameName = "Cash-5",
        .slotCount = 18,
        .betCount = 42,
        .wheel = WheelId::Cash5,
        .twoLineBets = false,
        .orderingSteps = kSortSteps,
        .comparedPositions = 5,
        .printHeader = "Cash-5 Quorvane Bets List",
        .printWideUpTo = 9,
    },
    {
        .kind = GameKind::Daily4,
        .gameName = "Daily-4",
        .slotCount = 10,
        .betCount = 18,
        .wheel = WheelId::Daily4,
        .twoLineBets = false,
        .orderingSteps = kNoSteps,
        .comparedPositions = 0,
        .printHeader = "Daily-4 Quorvane Bets List",
        .printWideUpTo = 17,
    },
    {
        .kind = GameKind::LottoTexas,
        .gameName = "Lotto Texas",
        .slotCount = 18,
        .betCount = 42,
        .wheel = WheelId::LottoTexas,
        .twoLineBets = false,
        .orderingSteps = kSortSteps,
        .comparedPositions = 6,
        .printHeader = "Lotto Texas Quorvane Bets List",
        .printWideUpTo = 9,
    },
    {
        .kind = GameKind::MegaMillions,
        .gameName = "Mega Millions",
        .slotCount = 18,
        .betCount = 42,
        .wheel = WheelId::Cash5,
        .twoLineBets = false,
        .orderingSteps = kSortSteps,
        .comparedPositions = 5,
        .printHeader = "Mega Millions Quorvane Bets List",
        .printWideUpTo = 9,
    },
    {
        .kind = GameKind::Pick3,
        .gameName = "Pick-3",
        .slotCount = 10,
        .betCount = 10,
        .wheel = WheelId::Pick3,
        .twoLineBets = false,
        .orderingSteps = kNoSteps,
        .comparedPositions = 0,
        .printHeader = "Pick3 Quorvane Bets List",
        .printWideUpTo = 9,
    },
    {
        .kind = GameKind::PowerBall,
        .gameName = "Powerball",
        .slotCount = 18,
        .betCount = 42,
        .wheel = WheelId::Cash5,
        .twoLineBets = false,
        .orderingSteps = kSortSteps,
        .comparedPositions = 5,
        .printHeader = "Powerball Quorvane Bets List",
        .printWideUpTo = 9,
    },
    {
        .kind = GameKind::TwoStep,
        .gameName = "Two Step",
        .slotCount = 10,
        .betCount = 18,
        .wheel = WheelId::Daily4,
        .twoLineBets = false,
        .orderingSteps = kSortSteps,
        .comparedPositions = 4,
        .printHeader = "Two-Step Quorvane Bets List",
        .printWideUpTo = 17,
    },
}};

constexpr bool RecordsInKindOrder() {
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        if (kGames[i].kind != kGameKinds[i]) {
            return false;
        }
    }
    return true;
}
static_assert(RecordsInKindOrder(), "one record per game, in GameKind order");

// The records with the rules of each game's current era.
const std::array<GameSpec, kGames.size()>& Games() {
    static const std::array<GameSpec, kGames.size()> games = [] {
        std::array<GameSpec, kGames.size()> filled = kGames;
        for (GameSpec& game : filled) {
            const RuleEra& era = CurrentEra(game.kind);
            game.lowest = era.lowest;
            game.highest = era.highest;
            game.repeatsAllowed = !era.distinct;
            game.numbersPerBet = era.numbersDrawn;
            if (era.extraBall) {
                game.extraBall =
                    ExtraBall{era.extraBall->name, era.extraBall->lowest, era.extraBall->highest};
            }
        }
        return filled;
    }();
    return games;
}

}  // namespace

const GameSpec& GameCatalogue::Lookup(GameKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kGames.size()) {
        std::abort();
    }
    return Games()[index];
}

std::span<const GameSpec> GameCatalogue::All() {
    return Games();
}

}  // namespace quorvane
