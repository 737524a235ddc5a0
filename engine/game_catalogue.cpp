#include "engine/game_catalogue.h"

#include <array>
#include <cstddef>

namespace quorvane {
namespace {

constexpr std::array<OrderingStep, 0> kNoSteps{};
constexpr std::array<OrderingStep, 2> kSortSteps{OrderingStep::SortBetNumbers,
                                                 OrderingStep::SortBetList};
constexpr std::array<OrderingStep, 3> kTwoLineSteps{
    OrderingStep::SortBetNumbers, OrderingStep::SortBetList, OrderingStep::FormatTwoLineBets};

// The Mega Ball is drawn from 1 to 24, as in the real game since April 2025.
constexpr ExtraBall kMegaBall{"Mega Ball", "MegaBall #:", "lblPowerBall", "txtMegaBall", 1, 24};
constexpr ExtraBall kPowerBall{"Powerball", "PowerBall #:", "lblPowerBall", "txtPowerBall", 1, 26};
constexpr ExtraBall kBonusBall{"Bonus Ball", "BonusBall #:", "lblBonusBall", "txtBonusBall", 1, 35};

constexpr std::array<GameSpec, 8> kGames{{
    {GameKind::AllOrNothing,
     "All or Nothing",
     "frmAllOrNothing",
     "AllOrNothing",
     "All Or Nothing",
     "&All or Nothing",
     "&All or Nothing",
     "All or Nothing Texas Lottery Quorvane",
     "All or Nothing Texas Lottery Quorvane",
     15,
     1,
     24,
     false,
     12,
     43,
     WheelId::AllOrNothing,
     true,
     "Frame2",
     kTwoLineSteps,
     6,
     std::nullopt,
     "All Or Nothing Quorvane Bets List",
     9,
     "AllOrNothing.txt"},
    {GameKind::Cash5,
     "Cash-5",
     "frmCash5",
     "Cash5",
     "Cash-5",
     "&Cash-5",
     "&Cash-5",
     "Cash-5  Texas Lottery Quorvane",
     "Cash-5 Texas Lottery Quorvane",
     18,
     1,
     35,
     false,
     5,
     42,
     WheelId::Cash5,
     false,
     "Frame2",
     kSortSteps,
     5,
     std::nullopt,
     "Cash-5 Quorvane Bets List",
     9,
     "Cash5.txt"},
    {GameKind::Daily4,
     "Daily-4",
     "frmDaily4",
     "Daily4",
     "Daily-4",
     "&Daily-4",
     "&Daily-4",
     "Daily-4 Texas Lottery Quorvane",
     "Daily-4 Texas Lottery Quorvane",
     10,
     0,
     9,
     true,
     4,
     18,
     WheelId::Daily4,
     false,
     "Frame3",
     kNoSteps,
     0,
     std::nullopt,
     "Daily-4 Quorvane Bets List",
     17,
     "Daily4.txt"},
    {GameKind::LottoTexas,
     "Lotto Texas",
     "frmLottoTexas",
     "LottoTexas",
     "Lotto Texas",
     "&Lotto Texas",
     "&Lotto Texas",
     "Lotto Texas Lottery  Quorvane",
     "Lotto Texas Lottery Quorvane",
     18,
     1,
     54,
     false,
     6,
     42,
     WheelId::LottoTexas,
     false,
     "Frame2",
     kSortSteps,
     6,
     std::nullopt,
     "Lotto Texas Quorvane Bets List",
     9,
     "LottoTexas.txt"},
    {GameKind::MegaMillions,
     "Mega Millions",
     "frmMegaMillions",
     "MegaMillions",
     "Mega Millions",
     "&Mega Millions",
     "&Mega Millions",
     "Mega Millions Texas Lottery Quorvane",
     "Mega Millions Texas Lottery Quorvane",
     18,
     1,
     70,
     false,
     5,
     42,
     WheelId::Cash5,
     false,
     "Frame2",
     kSortSteps,
     5,
     kMegaBall,
     "Mega Millions Quorvane Bets List",
     9,
     "MegaMillions.txt"},
    {GameKind::Pick3,
     "Pick-3",
     "frmPick3",
     "Pick3",
     "Pick-3",
     "P&ick-3",
     "&Pick-3",
     "Pick3 Texas Lottery Quorvane",
     "Pick-3 Texas Lottery Quorvane",
     10,
     0,
     9,
     true,
     3,
     10,
     WheelId::Pick3,
     false,
     "Frame2",
     kNoSteps,
     0,
     std::nullopt,
     "Pick3 Quorvane Bets List",
     9,
     "Pick3.txt"},
    {GameKind::PowerBall,
     "Powerball",
     "frmPowerBall",
     "PowerBall",
     "Powerball",
     "P&owerball",
     "&Powerball",
     "PowerBall Texas Lottery Quorvane",
     "PowerBall Texas Lottery Quorvane",
     18,
     1,
     69,
     false,
     5,
     42,
     WheelId::Cash5,
     false,
     "Frame2",
     kSortSteps,
     5,
     kPowerBall,
     "Powerball Quorvane Bets List",
     9,
     "Powerball.txt"},
    {GameKind::TwoStep,
     "Two Step",
     "frmTwoStep",
     "TwoStep",
     "Two-Step",
     "&Two Step",
     "&Two Step",
     "Two-Step Texas Lottery Quorvane",
     "Two- Step Texas Lottery Quorvane",
     10,
     1,
     35,
     false,
     4,
     18,
     WheelId::Daily4,
     false,
     "Frame3",
     kSortSteps,
     4,
     kBonusBall,
     "Two-Step Quorvane Bets List",
     17,
     "TwoStep.txt"},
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

constexpr std::array<SlotName, kMaxSlots> kSlotNames{{
    {"1st #", "txtFirstNumber"},
    {"2nd #", "txtSecondNumber"},
    {"3rd #", "txtThirdNumber"},
    {"4th #", "txtForthNumber"},
    {"5th  #", "txtFifthNumber"},
    {"6th #", "txtSixthNumber"},
    {"7th  #", "txtSeventhNumber"},
    {"8th #", "txtEightNumber"},
    {"9th #", "txtNinthNumber"},
    {"10th #", "txtTenthNumber"},
    {"11th #", "txtElevenNumber"},
    {"12th #", "txtTwelveNumber"},
    {"13th #", "txtThirteenNumber"},
    {"14th #", "txtFourteenNumber"},
    {"15th #", "txtFifteenNumber"},
    {"16th #", "txtSixteenNumber"},
    {"17th #", "txtSeventeenNumber"},
    {"18th #", "txtEighteenNumber"},
}};
constexpr SlotName kNoSlot{"", ""};

}  // namespace

const GameSpec& GameCatalogue::Lookup(GameKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kGames.size() ? kGames[index] : kGames.front();
}

std::span<const GameSpec> GameCatalogue::All() {
    return kGames;
}

const SlotName& SlotNameOf(int slot) {
    if (slot < 1 || slot > kMaxSlots) {
        return kNoSlot;
    }
    return kSlotNames[static_cast<std::size_t>(slot - 1)];
}

std::string SlotLabelName(int slot) {
    return "lblNumber" + std::to_string(slot);
}

std::string BetLabelName(int bet) {
    return bet == 2 ? std::string("lblLotterBet2") : "lblLotteryBet" + std::to_string(bet);
}

std::string BetCaption(int bet) {
    return "Bet #" + std::to_string(bet);
}

std::string BetBoxName(int bet) {
    return "txtBet" + std::to_string(bet);
}

}  // namespace quorvane
