#pragma once

#include <QPoint>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/game_catalogue.h"
#include "ui/game_layout.h"

namespace quorvane::ui {

// Where a how-to-play window puts its parts, in twips (left, top).
struct HowToPlayPlacement {
    QPoint title;
    QPoint text;
    QPoint close;
    QPoint link;
};

// The extra ball's label and text box in a game window's bets frame.
struct ExtraBallNames {
    const char* labelName;     // "lblPowerBall"
    const char* labelCaption;  // "MegaBall #:"
    const char* boxName;       // "txtMegaBall"
};

// How the windows show one game: the names, captions and places of everything that stands for
// it. The game's rules are its catalogue record's (engine/game_catalogue.h). One row per game,
// in GameKind order. The captions the game windows and the main window's game entries show
// stay in English in every language; the how-to-play window's caption and title are
// translated (QT_TRANSLATE_NOOP entries, shown through Tr()).
struct GamePresentation {
    GameKind kind;
    // Main window: its button, its entries in Select game and How To Play, and the picture of
    // its logo.
    const char* buttonName;            // "Cash5"
    const char* buttonCaption;         // "Cash-5"
    const char* selectMenuName;        // "mnuCash5"
    const char* selectMenuCaption;     // "&Cash-5"
    const char* howToPlayMenuName;     // "mnuPlayCash5"
    const char* howToPlayMenuCaption;  // "&Cash-5", the entry that opens the how-to-play window
    const char* logo;                  // the resource ":/images/logo_<logo>.png"
    const char* mainPictureName;       // "Picture2"
    TwipsPoint mainPictureAt;
    TwipsSize mainPictureSize;
    // Its how-to-play window.
    const char* howToPlayWindowName;     // "frmHowToPlayCash5"
    const char* howToPlayWindowCaption;  // the window's title bar
    const char* howToPlayTitle;          // lblTitle's text
    const char* howToPlayTextControl;    // the text box's name
    const char* howToPlayFile;           // in the data folder: "Cash5.txt"
    HowToPlayPlacement howToPlay;
    // Its game window.
    const char* gameWindowName;               // "frmCash5"
    const char* gameWindowTitle;              // the window's title bar
    const char* gameHeading;                  // lblTitle's text
    const char* betsFrameName;                // "Frame2" or "Frame3"
    std::optional<ExtraBallNames> extraBall;  // exactly for the games with an extra ball
    GamePlacement gameWindow;
};

// Every row, in GameKind order.
std::span<const GamePresentation> GamePresentations();

// The row of `kind`; a kind outside GameKind is a programming error.
const GamePresentation& PresentationOf(GameKind kind);

// The badge shown for a game.
QString LogoResource(GameKind kind);

// Pick slot k (1-based, 1..kMaxSlots) of every game window: its label caption ("5th  #") and
// text box name ("txtFifthNumber"); both empty outside 1..kMaxSlots.
struct SlotName {
    std::string_view caption;
    std::string_view boxName;
};
const SlotName& SlotNameOf(int slot);
std::string SlotLabelName(int slot);  // "lblNumber<k>"

// Bet k (1-based): label name ("lblLotteryBet<k>", "lblLotterBet2" for bet 2), caption
// ("Bet #<k>") and box name ("txtBet<k>").
std::string BetLabelName(int bet);
std::string BetCaption(int bet);
std::string BetBoxName(int bet);

}  // namespace quorvane::ui
