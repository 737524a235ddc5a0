#include "ui/game_presentation.h"

#include <QtGlobal>
#include <array>
#include <cstddef>

namespace quorvane::ui {
namespace {

// clang-format off
constexpr std::array<GamePresentation, kGameKinds.size()> kPresentations{{
    {.kind = GameKind::AllOrNothing,
     .buttonName = "AllOrNothing", .buttonCaption = "All Or Nothing",
     .selectMenuName = "mnuAllorNothing",
     .selectMenuCaption = "&All or Nothing",
     .howToPlayMenuName = "mnuPlayAllOrNothing",
     .howToPlayMenuCaption = "&All or Nothing",
     .logo = "AllOrNothing",
     .mainPictureName = "Picture8", .mainPictureAt = {8400, 8160}, .mainPictureSize = {2055, 975},
     .howToPlayWindowName = "frmHowToPlayAllOrNothing",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How to Play Texas Lottery  All or Nothing"),  // two blanks before All
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery All or Nothing"),
     .howToPlayTextControl = "txtAllOrNothing",
     .howToPlayFile = "AllOrNothing.txt",
     .howToPlay = {{600, 120}, {600, 1320}, {6000, 4200}, {4680, 5520}},
     .gameWindowName = "frmAllOrNothing",
     .gameWindowTitle = "All or Nothing Texas Lottery Quorvane",
     .gameHeading = "All or Nothing Texas Lottery Quorvane",
     .betsFrameName = "Frame2",
     .extraBall = std::nullopt,
     .gameWindow = {&kEighteenSlots, &kAllOrNothingBets, {27330, 12000},
                    {6120, 480}, 13815, {360, 1920}, {3855, 1815}, {5400, 1560}, {4560, 1440}}},
    {.kind = GameKind::Cash5,
     .buttonName = "Cash5", .buttonCaption = "Cash-5",
     .selectMenuName = "mnuCash5",
     .selectMenuCaption = "&Cash-5",
     .howToPlayMenuName = "mnuPlayCash5",
     .howToPlayMenuCaption = "&Cash-5",
     .logo = "Cash5",
     .mainPictureName = "Picture2", .mainPictureAt = {960, 8040}, .mainPictureSize = {1935, 1095},
     .howToPlayWindowName = "frmHowToPlayCash5",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How To Play Texas Lottery Cash-5"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Cash-5"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "Cash5.txt",
     .howToPlay = {{840, 480}, {1080, 1440}, {6480, 4440}, {4560, 5520}},
     .gameWindowName = "frmCash5",
     .gameWindowTitle = "Cash-5  Texas Lottery Quorvane",
     .gameHeading = "Cash-5 Texas Lottery Quorvane",
     .betsFrameName = "Frame2",
     .extraBall = std::nullopt,
     .gameWindow = {&kEighteenSlots, &kCash5Bets, {23940, 12840},
                    {7080, 480}, 12975, {480, 1680}, {3855, 2175}, {5040, 1800}, {5280, 1680}}},
    {.kind = GameKind::Daily4,
     .buttonName = "Daily4", .buttonCaption = "Daily-4",
     .selectMenuName = "mnuDaily4",
     .selectMenuCaption = "&Daily-4",
     .howToPlayMenuName = "mnuPlayDaily4",
     .howToPlayMenuCaption = "&Daily-4",
     .logo = "Daily4",
     .mainPictureName = "Picture5", .mainPictureAt = {19560, 8160}, .mainPictureSize = {1935, 1095},
     .howToPlayWindowName = "frmHowToPlayDaily4",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How To Play Texas Lottery Daily-4"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Daily-4"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "Daily4.txt",
     .howToPlay = {{840, 240}, {720, 1320}, {6000, 4440}, {4080, 5640}},
     .gameWindowName = "frmDaily4",
     .gameWindowTitle = "Daily-4 Texas Lottery Quorvane",
     .gameHeading = "Daily-4 Texas Lottery Quorvane",
     .betsFrameName = "Frame3",
     .extraBall = std::nullopt,
     .gameWindow = {&kTenSlots, &kDaily4Bets, {24045, 10545},
                    {8520, 360}, 12975, {120, 1440}, {3735, 2175}, {8040, 2040}, {4560, 1560}}},
    {.kind = GameKind::LottoTexas,
     .buttonName = "LottoTexas", .buttonCaption = "Lotto Texas",
     .selectMenuName = "mnuLottoTexas",
     .selectMenuCaption = "&Lotto Texas",
     .howToPlayMenuName = "mnuPlayLottoTexas",
     .howToPlayMenuCaption = "&Lotto Texas",
     .logo = "LottoTexas",
     .mainPictureName = "Picture6", .mainPictureAt = {19320, 4320}, .mainPictureSize = {2175, 1335},
     .howToPlayWindowName = "frmHowToPlayLottoTexas",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How To Play Texas Lottery Lotto Texas"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Lotto Texas"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "LottoTexas.txt",
     .howToPlay = {{0, 0}, {480, 960}, {5760, 3960}, {3840, 5160}},
     .gameWindowName = "frmLottoTexas",
     .gameWindowTitle = "Lotto Texas Lottery  Quorvane",
     .gameHeading = "Lotto Texas Lottery Quorvane",
     .betsFrameName = "Frame2",
     .extraBall = std::nullopt,
     .gameWindow = {&kEighteenSlots, &kCash5Bets, {23955, 12765},
                    {5400, 360}, 12975, {480, 1920}, {2175, 1455}, {3120, 1920}, {3120, 1680}}},
    {.kind = GameKind::MegaMillions,
     .buttonName = "MegaMillions", .buttonCaption = "Mega Millions",
     .selectMenuName = "mnuMegaMillions",
     .selectMenuCaption = "&Mega Millions",
     .howToPlayMenuName = "mnuPlayMegaMillions",
     .howToPlayMenuCaption = "&Mega Millions",
     .logo = "MegaMillions",
     .mainPictureName = "Picture7", .mainPictureAt = {19560, 480}, .mainPictureSize = {1815, 1455},
     .howToPlayWindowName = "frmHowToPlayMegaMillions",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How To Play Texas Lottery Mega Millions"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Mega Millions"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "MegaMillions.txt",
     .howToPlay = {{840, 240}, {1320, 1200}, {6840, 4200}, {4920, 5520}},
     .gameWindowName = "frmMegaMillions",
     .gameWindowTitle = "Mega Millions Texas Lottery Quorvane",
     .gameHeading = "Mega Millions Texas Lottery Quorvane",
     .betsFrameName = "Frame2",
     .extraBall = ExtraBallNames{"lblPowerBall", "MegaBall #:", "txtMegaBall"},
     .gameWindow = {&kEighteenSlots, &kCash5Bets, {27150, 12135},
                    {6360, 360}, 13815, {480, 1440}, {3615, 2775}, {4680, 1560}, {4800, 2040}}},
    {.kind = GameKind::Pick3,
     .buttonName = "Pick3", .buttonCaption = "Pick-3",
     .selectMenuName = "mnuPick3",
     .selectMenuCaption = "P&ick-3",
     .howToPlayMenuName = "mnuPlayPick3",
     .howToPlayMenuCaption = "&Pick-3",
     .logo = "Pick3",
     .mainPictureName = "Picture3", .mainPictureAt = {13560, 8160}, .mainPictureSize = {2055, 1095},
     .howToPlayWindowName = "frmHowToPlayPick3",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How to Play Texas Lottery Pick-3"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Pick-3"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "Pick3.txt",
     .howToPlay = {{1080, 240}, {720, 1440}, {6480, 4680}, {4680, 6240}},
     .gameWindowName = "frmPick3",
     .gameWindowTitle = "Pick3 Texas Lottery Quorvane",
     .gameHeading = "Pick-3 Texas Lottery Quorvane",
     .betsFrameName = "Frame2",
     .extraBall = std::nullopt,
     .gameWindow = {&kTenSlots, &kPick3Bets, {23295, 10125},
                    {4920, 480}, 12975, {240, 1800}, {3975, 2655}, {5160, 1440}, {5040, 1680}}},
    {.kind = GameKind::PowerBall,
     .buttonName = "PowerBall", .buttonCaption = "Powerball",
     .selectMenuName = "mnuPowerball",
     .selectMenuCaption = "P&owerball",
     .howToPlayMenuName = "mnuPlayPowerball",
     .howToPlayMenuCaption = "&Powerball",
     .logo = "PowerBall",
     .mainPictureName = "Picture4", .mainPictureAt = {600, 4320}, .mainPictureSize = {2655, 1335},
     .howToPlayWindowName = "frmHowToPlayPowerball",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How To Play Texas Lottery Powerball"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Powerball"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "Powerball.txt",
     .howToPlay = {{360, 120}, {960, 960}, {6240, 4080}, {4440, 5280}},
     .gameWindowName = "frmPowerBall",
     .gameWindowTitle = "PowerBall Texas Lottery Quorvane",
     .gameHeading = "PowerBall Texas Lottery Quorvane",
     .betsFrameName = "Frame2",
     .extraBall = ExtraBallNames{"lblPowerBall", "PowerBall #:", "txtPowerBall"},
     .gameWindow = {&kEighteenSlots, &kCash5Bets, {24195, 12135},
                    {6960, 480}, 13815, {360, 1800}, {4455, 2295}, {5760, 1680}, {5880, 1680}}},
    {.kind = GameKind::TwoStep,
     .buttonName = "TwoStep", .buttonCaption = "Two-Step",
     .selectMenuName = "mnuTwoStep",
     .selectMenuCaption = "&Two Step",
     .howToPlayMenuName = "mnuPlayTwoStep",
     .howToPlayMenuCaption = "&Two Step",
     .logo = "TwoStep",
     .mainPictureName = "Picture1", .mainPictureAt = {600, 360}, .mainPictureSize = {2565, 1260},
     .howToPlayWindowName = "frmHowToPlayTwoStep",
     .howToPlayWindowCaption = QT_TRANSLATE_NOOP("Quorvane", "How to Play Texas Lottery Two Step"),
     .howToPlayTitle = QT_TRANSLATE_NOOP("Quorvane", "How to play Texas Lottery Two Step"),
     .howToPlayTextControl = "txtCash5",
     .howToPlayFile = "TwoStep.txt",
     .howToPlay = {{1200, 240}, {720, 1320}, {6360, 4320}, {4560, 5520}},
     .gameWindowName = "frmTwoStep",
     .gameWindowTitle = "Two-Step Texas Lottery Quorvane",
     .gameHeading = "Two- Step Texas Lottery Quorvane",
     .betsFrameName = "Frame3",
     .extraBall = ExtraBallNames{"lblBonusBall", "BonusBall #:", "txtBonusBall"},
     .gameWindow = {&kTenSlots, &kDaily4Bets, {27045, 11670},
                    {7680, 360}, 12975, {360, 1200}, {4815, 2415}, {9000, 1560}, {5280, 1440}}},
}};
// clang-format on

constexpr bool RowsInKindOrder() {
    for (std::size_t i = 0; i < kPresentations.size(); ++i) {
        if (kPresentations[i].kind != kGameKinds[i]) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInKindOrder(), "one row per game, in GameKind order");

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

std::span<const GamePresentation> GamePresentations() {
    return kPresentations;
}

const GamePresentation& PresentationOf(GameKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kPresentations.size()) {
        qFatal("PresentationOf: %zu is not a GameKind", index);
    }
    return kPresentations[index];
}

QString LogoResource(GameKind kind) {
    return QStringLiteral(":/images/logo_%1.png").arg(QLatin1String(PresentationOf(kind).logo));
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

}  // namespace quorvane::ui
