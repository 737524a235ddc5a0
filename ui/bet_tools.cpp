/*
 * Gives a host window (the game window, the wheel designer or a saved play) a strip of bet tools
 * built from one table, plus a wheel-facts line and optional facts and check windows. Buttons call
 * member actions, and each action reads the current play afresh through the play source. Every
 * change to the bets goes through PlayChanged, which drops the old facts and check, shows the
 * counting text and restarts a single-shot timer; the timer runs CountFacts on a LatestJob, whose
 * finishing callback hands the facts and any smaller-wheel offer to ShowFacts. The facts and check
 * windows are made on first use and reused while they exist.
 */
#include "ui/bet_tools.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>

#include "engine/bet_checking.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_smaller.h"
#include "engine/wheel_tables.h"
#include "platform/controls.h"
#include "platform/translation.h"
#include "platform/window_registry.h"
#include "ui/bet_tools_texts.h"
#include "ui/bets_export_dialog.h"
#include "ui/bets_print.h"
#include "ui/check_bets_window.h"
#include "ui/history_window.h"
#include "ui/latest_job.h"
#include "ui/play_names.h"
#include "ui/plays_texts.h"
#include "ui/save_play.h"
#include "ui/texts.h"
#include "ui/wheel_designer_window.h"
#include "ui/wheel_facts_text.h"
#include "ui/wheel_facts_window.h"

namespace quorvane::ui {

using store::SavedPlay;

using platform::MakeButton;
using platform::Tr;
using platform::WindowRegistry;

namespace {

// How long typing must pause before the wheel facts are counted again.
constexpr int kFactsPauseMs = 300;

// One column per BetToolsHost value; a host's column is its enum value cast to an index.
constexpr std::size_t kHostCount = 3;

// One tool: its action and its button in each host's strip (place: left to right from 0; -1:
// not in that host's strip).
struct ToolRow {
    // Member called for the tool; MakeStrip connects it to the button and RunOnSavedPlay calls it
    // directly.
    void (BetTools::*action)();
    struct Place {
        const char* name;
        const char* caption;
        int place;
    };
    std::array<Place, kHostCount> hosts;  // by BetToolsHost
};

// Place -1 keeps a tool out of that host's strip.
constexpr ToolRow::Place kNone{nullptr, nullptr, -1};

// The one table of the tools; its columns are the game window's, the designer's and a saved
// play's strip. A saved play's buttons keep the names and captions My Plays
// gives them; the designer's Back-test has its own key (Build takes "&B").
constexpr std::array<ToolRow, 8> kTools{{
    {&BetTools::Print,
     {{kNone, {"cmdPrint", texts::kPrintCaption, 0}, {"PrintPlay", texts::kPrintPlay, 0}}}},
    {&BetTools::OpenWheelFacts,
     {{{"WheelFacts", texts::kWheelFactsCaption, 0},
       {"WheelFacts", texts::kWheelFactsCaption, 1},
       kNone}}},
    {&BetTools::OpenCheckBets,
     {{{"CheckBets", texts::kCheckBetsCaption, 1},
       {"CheckBets", texts::kCheckBetsCaption, 2},
       {"CheckPlay", texts::kCheckPlay, 1}}}},
    {&BetTools::SavePlay,
     {{{"SavePlay", texts::kSavePlayCaption, 2}, {"SavePlay", texts::kSavePlayCaption, 3}, kNone}}},
    {&BetTools::Export,
     {{{"ExportBets", texts::kExportBetsCaption, 3},
       {"ExportBets", texts::kExportBetsCaption, 4},
       {"ExportPlay", texts::kExportPlay, 3}}}},
    {&BetTools::Copy,
     {{{"CopyBets", texts::kCopyBetsCaption, 4},
       {"CopyBets", texts::kCopyBetsCaption, 5},
       {"CopyPlay", texts::kCopyPlay, 4}}}},
    {&BetTools::BackTest,
     {{kNone,
       {"BackTest", texts::kDesignerBackTestCaption, 6},
       {"BackTestPlay", texts::kBackTestPlay, 2}}}},
    {&BetTools::OpenSmallerWheel,
     {{{"cmdSmallerWheel", texts::kSmallerWheelCaption, 5}, kNone, kNone}}},
}};

// The host's rows, left to right.
std::vector<const ToolRow*> RowsOf(BetToolsHost host) {
    // Keeps the rows that have a place in this column and orders them by it: for a saved play that
    // is Print 0, CheckPlay 1, BackTestPlay 2, ExportPlay 3, CopyPlay 4. std::sort is not stable,
    // so the places in one column must differ, as they do in kTools.
    const auto column = static_cast<std::size_t>(host);
    std::vector<const ToolRow*> rows;
    for (const ToolRow& row : kTools) {
        if (row.hosts[column].place >= 0) {
            rows.push_back(&row);
        }
    }
    std::sort(rows.begin(), rows.end(), [column](const ToolRow* a, const ToolRow* b) {
        return a->hosts[column].place < b->hosts[column].place;
    });
    return rows;
}

// show alone would leave an open window behind others; raise and activateWindow bring it forward
// and give it focus.
void ShowInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// Each bet of the wheel is a bit mask over offer.numbers, bit i standing for numbers[i]: with
// numbers {3, 7, 12}, mask 0b101 gives the bet {3, 12}. The bets are analysed and the chance of at
// least the game's lowest win is taken.
std::optional<BetTools::SmallerWheelFacts> SmallerWheelFactsOf(GameKind kind,
                                                               const SmallerWheelOffer& offer) {
    std::vector<std::vector<int>> bets;
    for (std::uint64_t mask : offer.wheel.bets) {
        std::vector<int>& bet = bets.emplace_back();
        for (std::size_t i = 0; i < offer.numbers.size(); ++i) {
            if ((mask >> i) & 1U) {
                bet.push_back(offer.numbers[i]);
            }
        }
    }
    const WheelFacts facts = AnalyseBets(kind, bets);
    const int lowestWin = DrawRuleOf(kind).lowestWin;
    const auto level =
        std::find_if(facts.levels.begin(), facts.levels.end(),
                     [lowestWin](const LevelOdds& odds) { return odds.level == lowestWin; });
    // Without a level for the lowest win there is nothing to offer; CountFacts then keeps offer
    // null and the button hidden.
    if (level == facts.levels.end()) {
        return std::nullopt;
    }
    return BetTools::SmallerWheelFacts{offer.wheel.bets.size(), lowestWin, level->atLeast.Value()};
}

// The sentence that ends the facts line for a smaller wheel; the bets counted as the facts line
// counts the bets shown.
QString SmallerWheelLine(const BetTools::SmallerWheelFacts& smaller) {
    const int lowestWin = smaller.lowestWin;
    // The English names of 8, 11 and 18 begin with a vowel sound, so these take the "an" form of
    // the match phrase.
    const bool an = lowestWin == 8 || lowestWin == 11 || lowestWin == 18;
    // The placeholders take, in order, the number of bets, the match phrase with the lowest win,
    // and the chance text.
    return Tr(texts::kSmallerWheelSentence)
        .arg(smaller.bets)
        .arg(Tr(an ? texts::kMatchPhraseAn : texts::kMatchPhrase).arg(lowestWin))
        .arg(ChanceText(smaller.chance));
}

}  // namespace

// Both titles name the play with PlayName, so windows opened for it show which play they belong
// to.
ToolsPlay ToolsPlayOf(const SavedPlay& play) {
    ToolsPlay tools;
    tools.play = ToShownPlay(play);
    tools.picks = play.picks;
    tools.checkTitle = Tr(texts::kCheckWindowTitle).arg(PlayName(play));
    tools.backTestOrigin = Tr(texts::kBackTestOrigin).arg(PlayName(play));
    return tools;
}

// Parented to the host window, so it is deleted with it; the single-shot timer turns a burst of
// changes into one count.
BetTools::BetTools(BetToolsHost host, QWidget* window, GameKind kind, PlaySource play)
    : QObject(window), host_(host), window_(window), kind_(kind), play_(std::move(play)) {
    factsPause_ = new QTimer(this);
    factsPause_->setSingleShot(true);
    connect(factsPause_, &QTimer::timeout, this, &BetTools::CountFacts);
    factsJob_ = new LatestJob(this);
}

BetTools::~BetTools() = default;

// Uses no instance state: it gives each button's name and untranslated caption in strip order,
// whereas MakeStrip translates the caption.
std::vector<BetTools::Face> BetTools::StripOf(BetToolsHost host) {
    std::vector<Face> faces;
    for (const ToolRow* row : RowsOf(host)) {
        const ToolRow::Place& place = row->hosts[static_cast<std::size_t>(host)];
        faces.push_back({place.name, place.caption});
    }
    return faces;
}

// Buttons come in RowsOf order and are appended to strip_, which is returned whole.
std::vector<QPushButton*> BetTools::MakeStrip(QWidget* parent) {
    for (const ToolRow* row : RowsOf(host_)) {
        const ToolRow::Place& place = row->hosts[static_cast<std::size_t>(host_)];
        QPushButton* button = MakeButton(parent, place.name, Tr(place.caption));
        connect(button, &QPushButton::clicked, this, row->action);
        if (row->action == &BetTools::OpenSmallerWheel) {
            smallerWheel_ = button;
            button->hide();  // until a smaller wheel is known
        }
        strip_.push_back(button);
    }
    return strip_;
}

QLabel* BetTools::MakeFactsLine(QWidget* parent) {
    // Once the line exists, CountsFacts is true and every change starts a count.
    factsLine_ = new QLabel(parent);
    factsLine_->setObjectName(QStringLiteral("lblWheelFacts"));
    // Plain text keeps the facts from being read as rich text.
    factsLine_->setTextFormat(Qt::PlainText);
    return factsLine_;
}

void BetTools::BetsWritten() {
    // Counted once the caller has returned and the bets are painted.
    PlayChanged(0);
}

// QTimer::start restarts a running timer, so the count waits for 300 ms without typing: keys at 0,
// 100 and 250 ms lead to one count near 550 ms.
void BetTools::BetsTyped() {
    PlayChanged(kFactsPauseMs);
}

// The count takes only bets and picks, so the extra ball just makes a shown check stale.
void BetTools::ExtraBallTyped() {
    ForgetCheck();
}

// The windows are deleted before PlayChanged, so it no longer finds the old game's facts window to
// set counting; the next opening makes them for the new game.
void BetTools::PlayReplaced(GameKind kind) {
    if (kind != kind_) {
        kind_ = kind;
        // Their boxes and tables are the other game's.
        delete factsWindow_.data();
        delete checkWindow_.data();
    }
    PlayChanged(0);
}

// The running count is cancelled and facts_ and offer_ cleared, so OpenWheelFacts shows counting
// and OpenSmallerWheel does nothing until ShowFacts sets them again. A delay of 0 still waits for
// the event loop.
void BetTools::PlayChanged(int delayMs) {
    ForgetCheck();
    factsJob_->Cancel();
    facts_.reset();
    offer_.reset();
    if (factsLine_) {
        factsLine_->setText(Tr(texts::kFactsCounting));
    }
    if (smallerWheel_) {
        smallerWheel_->hide();
    }
    if (factsWindow_) {
        factsWindow_->ShowCounting();
    }
    if (CountsFacts()) {
        factsPause_->start(delayMs);
    } else {
        factsPause_->stop();
    }
}

// With neither a line nor a window nothing would show the facts, so PlayChanged stops the timer
// instead.
bool BetTools::CountsFacts() const {
    return factsLine_ != nullptr || factsWindow_ != nullptr;
}

// The bets or the play's extra ball changed: a check shown no longer fits them.
void BetTools::ForgetCheck() {
    // Either branch ends in checkCleared, since OpenCheckBets connects resultCleared to it.
    if (checkWindow_) {
        checkWindow_->BetsChanged();  // clears the marks through resultCleared
    } else {
        emit checkCleared();
    }
}

void BetTools::CountFacts() {
    // Bets typed over a game's whole range take up to a second to count: the count runs on a
    // worker with copies of the texts, and only the latest count is shown.
    // The smaller wheel is looked for in the same job, where the strip has its button: only
    // bets that are the shipped wheel over the picks get one.
    const ToolsPlay shown = play_();
    // Everything the worker needs is captured by value; counter_, when set, takes the place of
    // AnalyseBetTexts, and offers is false when the host has no smaller-wheel button, which skips
    // the offer search.
    factsJob_->Start([this, kind = kind_, bets = shown.play.bets, picks = shown.picks,
                      counter = counter_,
                      offers = smallerWheel_ != nullptr]() -> LatestJob::Finish {
        auto facts = std::make_shared<const WheelFacts>(counter ? counter(kind, bets)
                                                                : AnalyseBetTexts(kind, bets));
        std::shared_ptr<const SmallerWheelOffer> offer;
        SmallerWheelFacts smaller;
        if (offers) {
            if (auto found = SmallerWheelOfferFor(kind, picks, bets)) {
                // An offer whose facts cannot be counted is dropped, leaving offer null and the
                // button hidden.
                if (const auto counted = SmallerWheelFactsOf(kind, *found)) {
                    smaller = *counted;
                    offer = std::make_shared<const SmallerWheelOffer>(std::move(*found));
                }
            }
        }
        // The returned callable carries the results back to ShowFacts.
        return [this, facts, offer, smaller] { ShowFacts(facts, offer, smaller); };
    });
}

void BetTools::ShowFacts(std::shared_ptr<const WheelFacts> facts,
                         std::shared_ptr<const SmallerWheelOffer> offer,
                         const SmallerWheelFacts& smaller) {
    // The results are stored first because WriteFactsLine and the button read facts_, offer_ and
    // smaller_.
    facts_ = std::move(facts);
    offer_ = std::move(offer);
    smaller_ = smaller;
    WriteFactsLine();
    if (smallerWheel_) {
        smallerWheel_->setVisible(offer_ != nullptr);
    }
    if (factsWindow_) {
        factsWindow_->ShowFacts(*facts_);
    }
    emit factsShown();
}

void BetTools::WriteFactsLine() {
    // While a count is pending facts_ is null, and the counting text set by PlayChanged stays.
    if (factsLine_ && facts_) {
        QString line = FactsLineText(*facts_);
        if (offer_) {
            line += QLatin1Char(' ') + SmallerWheelLine(smaller_);
        }
        factsLine_->setText(line);
    }
}

// The facts are kept, so a new language only rewrites the line, with no new count.
void BetTools::Retranslate() {
    WriteFactsLine();
}

void BetTools::HideWindows() {
    if (factsWindow_) {
        factsWindow_->hide();
    }
    if (checkWindow_) {
        checkWindow_->hide();
    }
}

void BetTools::Print() {
    const ShownPlay play = play_().play;
    if (!play.bets.empty()) {
        // Every bet: a designed wheel or a saved play may hold more bets than the game's window.
        PrintBetsOnDefaultPrinter(play.kind, play.bets, static_cast<int>(play.bets.size()));
    }
}

void BetTools::OpenWheelFacts() {
    // With no bets there is nothing to count, so no window opens.
    if (play_().play.bets.empty()) {
        return;
    }
    if (!factsWindow_) {
        factsWindow_ = new WheelFactsWindow(kind_, window_);
        if (facts_) {
            factsWindow_->ShowFacts(*facts_);
        } else {
            factsWindow_->ShowCounting();
            // A count starts here only when none is running or waiting, for example when the host
            // has no facts line and PlayChanged stopped the timer.
            if (!factsJob_->Busy() && !factsPause_->isActive()) {
                CountFacts();
            }
        }
    }
    ShowInFront(factsWindow_);
}

void BetTools::OpenCheckBets() {
    const ToolsPlay shown = play_();
    if (shown.play.bets.empty()) {
        return;
    }
    if (!checkWindow_) {
        // The window gets a copy of the play source, so each check reads the bets shown at that
        // moment.
        checkWindow_ = new CheckBetsWindow(
            kind_, [source = play_] { return source().play; }, window_);
        if (!shown.checkTitle.isEmpty()) {
            checkWindow_->setWindowTitle(shown.checkTitle);
        }
        if (host_ == BetToolsHost::SavedPlay) {
            // Tools made by RunOnSavedPlay end as soon as the action returns, so nothing would
            // reopen this window; deleting it on close keeps closed windows from piling up.
            checkWindow_->setAttribute(Qt::WA_DeleteOnClose);
        }
        connect(checkWindow_, &CheckBetsWindow::resultShown, this, &BetTools::checkShown);
        connect(checkWindow_, &CheckBetsWindow::resultCleared, this, &BetTools::checkCleared);
    }
    ShowInFront(checkWindow_);
}

void BetTools::SavePlay() {
    const ToolsPlay shown = play_();
    if (shown.play.bets.empty()) {
        return;
    }
    // A saveAction_ set by the host replaces the call to ui::SavePlay.
    if (saveAction_) {
        saveAction_(shown);
        return;
    }
    ui::SavePlay(window_, shown.play.kind, shown.picks, shown.play.bets, shown.play.extraBall);
}

void BetTools::Export() {
    const ShownPlay play = play_().play;
    if (!play.bets.empty()) {
        ExportBets(play);
    }
}

void BetTools::Copy() {
    const ShownPlay play = play_().play;
    if (!play.bets.empty()) {
        CopyBetsToClipboard(play);
    }
}

void BetTools::BackTest() {
    const ToolsPlay shown = play_();
    if (shown.play.bets.empty()) {
        return;
    }
    auto* history =
        static_cast<HistoryWindow*>(WindowRegistry::Instance().Show(kHistoryWindowName));
    // The bets are handed over only when the registry returns a window.
    if (history != nullptr) {
        history->BackTestBets(shown.play.kind, shown.play.bets, shown.play.extraBall,
                              shown.backTestOrigin);
    }
}

void BetTools::OpenSmallerWheel() {
    // offer_ is null until ShowFacts finds an offer, and PlayChanged clears it, so a stale offer
    // never opens.
    if (offer_) {
        ShowWheelInDesigner(kind_, offer_->numbers, offer_->wheel.guarantee, offer_->wheel.bets);
    }
}

// A short-lived BetTools whose source always returns the same copy of the play; it is destroyed on
// return, while the windows it opened have window as parent.
void BetTools::RunOnSavedPlay(void (BetTools::*action)(), const SavedPlay& play, QWidget* window) {
    BetTools tools(BetToolsHost::SavedPlay, window, play.game,
                   [shown = ToolsPlayOf(play)] { return shown; });
    (tools.*action)();
}

}  // namespace quorvane::ui
