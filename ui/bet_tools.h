#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/bets_export.h"
#include "engine/game_catalogue.h"
#include "engine/types.h"
#include "store/play_store.h"

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace quorvane {
struct CheckResult;
struct SmallerWheelOffer;
struct WheelFacts;
}  // namespace quorvane

namespace quorvane::ui {

class CheckBetsWindow;
class LatestJob;
class WheelFactsWindow;

// The windows whose bets get the tools; each shows its own strip of them.
enum class BetToolsHost {
    GameWindow,  // the bets a game window shows, below its bets frame
    Designer,    // the last wheel the Wheel Designer built
    SavedPlay,   // a saved play, in its viewer or chosen in My Plays
};

// The play the tools act on, as its window shows it at the moment.
struct ToolsPlay {
    ShownPlay play;
    PickSlots picks;         // kept by Save Play; the smaller wheel is looked for over them
    QString checkTitle;      // the Check Bets window's title; "" for its own (the game's name)
    QString backTestOrigin;  // whose bets Back-test shows, as the Draw History window says it
};

// A saved play as the tools take it: the check window and the back-test name it.
ToolsPlay ToolsPlayOf(const store::SavedPlay& play);

// The tools for the bets one window shows: Print, Wheel Facts, Check Bets, Save Play, Export,
// Copy, Back-test and Smaller Wheel, each done here for every window. It makes the window's
// strip of buttons from one table (each host's buttons keep their names, captions and order),
// counts the wheel facts of the play shown away from the event loop (the latest request wins:
// a count started before the play changed again is never shown), and owns the Wheel Facts
// and Check Bets windows, which are windows of their own parented to the host window.
//
// The facts are counted while the host shows a facts line (MakeFactsLine) or the Wheel Facts
// window is open; a game window whose bets are the shipped wheel over its picks also hears of
// a smaller wheel with a guarantee table at least as good (the line says so and the Smaller
// Wheel button shows).
class BetTools : public QObject {
    Q_OBJECT
public:
    using PlaySource = std::function<ToolsPlay()>;

    // `window` hosts the tools and owns this object and the tool windows; `kind` is the game of
    // the play shown; `play` gives the play shown whenever a tool needs it (on this thread).
    BetTools(BetToolsHost host, QWidget* window, GameKind kind, PlaySource play);
    ~BetTools() override;

    // One button of a host's strip.
    struct Face {
        const char* name = nullptr;     // objectName
        const char* caption = nullptr;  // shown through Tr(); the accessible name drops the '&'
    };
    // The host's strip, left to right, as the one table gives it.
    static std::vector<Face> StripOf(BetToolsHost host);

    // Makes the host's strip (StripOf) as buttons of `parent`, each wired to its action, and
    // returns them left to right for the host to style and place. Smaller Wheel starts hidden.
    std::vector<QPushButton*> MakeStrip(QWidget* parent);
    // Makes the facts line: what the bets shown guarantee and their chance in one draw, read as
    // what it shows. From then on the facts are counted whenever the play changes.
    QLabel* MakeFactsLine(QWidget* parent);
    // The buttons MakeStrip made, left to right.
    const std::vector<QPushButton*>& Strip() const { return strip_; }

    GameKind Kind() const { return kind_; }

    // The play shown changed. Written by the program, its facts are counted as soon as the
    // event loop runs; typed, after a pause in the typing. Either way a check's result shown
    // no longer fits the bets and goes.
    void BetsWritten();
    void BetsTyped();
    // Only the play's extra ball was typed: a check's result goes; the facts stay.
    void ExtraBallTyped();
    // The play shown was replaced by one of `kind` (a new wheel): the tool windows follow it,
    // or close when it is of another game (their boxes and tables are the other game's).
    void PlayReplaced(GameKind kind);
    // The language was switched: the facts line is worded again from the facts counted (the
    // host calls this from its changeEvent; the tool windows follow by themselves).
    void Retranslate();
    // Hides the Wheel Facts and Check Bets windows (the host is hidden or closed).
    void HideWindows();

    // The actions. Each does nothing for a play without bets.
    void Print();
    void OpenWheelFacts();
    void OpenCheckBets();
    void SavePlay();
    void Export();
    void Copy();
    void BackTest();
    void OpenSmallerWheel();

    // Runs one action on a saved play for `window` (My Plays: the play chosen in its list); a
    // Check Bets window opened for it belongs to `window` and goes when closed.
    static void RunOnSavedPlay(void (BetTools::*action)(), const store::SavedPlay& play,
                               QWidget* window);

    // What Save Play does with the play shown instead of asking and saving it (tests).
    using SaveAction = std::function<void(const ToolsPlay& play)>;
    void SetSaveAction(SaveAction action) { saveAction_ = std::move(action); }
    // How the facts are counted, on the worker (tests: a count that waits); empty: AnalyseBetTexts.
    using FactsCounter = std::function<WheelFacts(GameKind kind, const BetList& bets)>;
    void SetFactsCounter(FactsCounter counter) { counter_ = std::move(counter); }

    // What the facts line says of a smaller wheel: its bets and its chance of the game's lowest
    // winning match in one draw.
    struct SmallerWheelFacts {
        std::size_t bets = 0;
        int lowestWin = 0;
        double chance = 0;
    };

signals:
    // A check's result is shown in the Check Bets window; the host may mark its bets.
    void checkShown(const quorvane::CheckResult& result);
    // The check's result went (Clear, or the bets changed): marks on the bets go too.
    void checkCleared();
    // The facts of the play shown were counted and are shown.
    void factsShown();

private:
    void PlayChanged(int delayMs);
    void ForgetCheck();
    void CountFacts();
    void ShowFacts(std::shared_ptr<const WheelFacts> facts,
                   std::shared_ptr<const SmallerWheelOffer> offer,
                   const SmallerWheelFacts& smaller);
    // Words the facts line from facts_ and, with an offer, smaller_.
    void WriteFactsLine();
    // Whether the facts are wanted: a facts line or an open Wheel Facts window shows them.
    bool CountsFacts() const;
    const BetToolsHost host_;
    QWidget* const window_;
    GameKind kind_;
    const PlaySource play_;
    SaveAction saveAction_;
    FactsCounter counter_;

    std::vector<QPushButton*> strip_;
    QLabel* factsLine_ = nullptr;
    QPushButton* smallerWheel_ = nullptr;  // shown only with an offer
    QTimer* factsPause_ = nullptr;         // until the facts are counted
    LatestJob* factsJob_ = nullptr;
    std::shared_ptr<const WheelFacts> facts_;         // of the play shown, once counted
    std::shared_ptr<const SmallerWheelOffer> offer_;  // for the play shown, once counted
    SmallerWheelFacts smaller_;                       // what the line says of offer_
    QPointer<WheelFactsWindow> factsWindow_;
    QPointer<CheckBetsWindow> checkWindow_;
};

}  // namespace quorvane::ui
