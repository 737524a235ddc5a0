#pragma once
// Helpers shared by the game window and printing tests.

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "engine/bet_ordering.h"
#include "engine/game_catalogue.h"
#include "engine/wheel_tables.h"
#include "platform/controls.h"
#include "platform/process.h"
#include "platform/window_registry.h"
#include "ui/game_presentation.h"
#include "ui/game_window.h"

Q_DECLARE_METATYPE(quorvane::GameKind)

namespace quorvane::ui::testing {

// Forgets every window, then registers a plain main window "frmMain" and the game windows.
inline void RegisterTestWindows() {
    platform::WindowRegistry::Instance().Clear();
    platform::WindowRegistry::Instance().Register(platform::kMainWindowName, [] {
        auto* main = new QWidget;
        main->setObjectName(platform::kMainWindowName);
        return main;
    });
    RegisterGameWindows();
}

// A `kind` column with one row per game.
inline void AddGameRows() {
    QTest::addColumn<GameKind>("kind");
    for (const GameSpec& game : GameCatalogue::All()) {
        QTest::newRow(
            platform::ToQString(PresentationOf(game.kind).gameWindowName).toUtf8().constData())
            << game.kind;
    }
}

inline QWidget* OpenGame(GameKind kind) {
    return platform::WindowRegistry::Instance().Show(
        platform::ToQString(PresentationOf(kind).gameWindowName));
}

template <typename T = QWidget>
T* Child(const QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

inline QListWidget* FavouriteList(const QWidget* window) {
    return Child<QListWidget>(window, QStringLiteral("lstAvailableNumbers"));
}

inline QLineEdit* SlotBox(const QWidget* window, int slot) {
    return Child<QLineEdit>(window, platform::ToQString(SlotNameOf(slot).boxName));
}

inline QStringList SlotTexts(const QWidget* window, GameKind kind) {
    QStringList texts;
    for (int slot = 1; slot <= Game(kind).slotCount; ++slot) {
        const QLineEdit* box = SlotBox(window, slot);
        texts << (box ? box->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

// Bet k as the window holds it, in the engine's form (a two-line bet with CR LF).
inline QString BetText(const QWidget* window, int bet) {
    const QString name = platform::ToQString(BetBoxName(bet));
    if (const auto* line = Child<QLineEdit>(window, name)) {
        return line->text();
    }
    if (const auto* edit = Child<QPlainTextEdit>(window, name)) {
        return edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    return QStringLiteral("<missing>");
}

inline QStringList BetTexts(const QWidget* window, GameKind kind) {
    QStringList texts;
    for (int bet = 1; bet <= Game(kind).betCount; ++bet) {
        texts << BetText(window, bet);
    }
    return texts;
}

inline BetList ToBetList(const QStringList& texts) {
    BetList bets;
    for (const QString& text : texts) {
        bets.push_back(text.toStdString());
    }
    return bets;
}

// What the engine makes of these slots: BuildBets, then NormaliseBets.
inline QStringList ExpectedBets(GameKind kind, const QStringList& slotTexts) {
    PickSlots picks;
    for (const QString& text : slotTexts) {
        picks.push_back(text.toStdString());
    }
    BetList bets = BuildBets(kind, picks);
    NormaliseBets(kind, bets);
    QStringList texts;
    for (const std::string& bet : bets) {
        texts << QString::fromStdString(bet);
    }
    return texts;
}

inline bool IsShown(const QWidget* window, const QString& childName) {
    const QWidget* child = Child(window, childName);
    return child && child->isVisible();
}

// Clicks a button as the player would; it must be visible.
inline bool Click(const QWidget* window, const char* name) {
    auto* button = Child<QPushButton>(window, QString::fromLatin1(name));
    if (!button || !button->isVisible()) {
        qWarning("button %s is missing or hidden", name);
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Clicks the favourite list's entry for `number`, as the player would.
inline bool ClickNumber(const QWidget* window, int number) {
    QListWidget* list = FavouriteList(window);
    if (!list || !list->isVisible()) {
        qWarning("the favourite list is missing or hidden");
        return false;
    }
    const QList<QListWidgetItem*> found =
        list->findItems(QString::number(number), Qt::MatchExactly);
    if (found.size() != 1) {
        return false;
    }
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    return true;
}

// A scenario of steps in which some steps wait (a Let Me Pick run waits in a local event loop).
// Every step is queued on the event loop before the previous one runs, so the next step runs
// inside the wait when a step starts one, and after the step otherwise. Once a step fails, the
// program's end is requested so that every wait stops, and the remaining steps are skipped.
class Steps {
public:
    Steps& Then(std::function<void()> step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    void Run() {
        next_ = 0;
        returned_ = 0;
        RunNext();
    }
    bool Done() const { return returned_ == steps_.size(); }

private:
    void RunNext() {
        if (next_ >= steps_.size()) {
            return;
        }
        const std::size_t index = next_++;
        if (next_ < steps_.size()) {
            QTimer::singleShot(0, &context_, [this] { RunNext(); });
        }
        if (QTest::currentTestFailed()) {
            ++returned_;
            return;
        }
        steps_[index]();
        if (QTest::currentTestFailed()) {
            RequestEndOnFailure();
        }
        ++returned_;
    }
    // The tests install an end handler, so this stops the waits without ending the process.
    static void RequestEndOnFailure() { platform::ProcessControl::EndNow(); }

    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    std::size_t returned_ = 0;
    QObject context_;  // cancels queued steps when the scenario goes away
};

}  // namespace quorvane::ui::testing
