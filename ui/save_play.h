#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/game_catalogue.h"
#include "engine/types.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QDateEdit;
class QLineEdit;

namespace quorvane::ui {

// What the player adds to a play when saving it.
struct PlayDetails {
    PlayDetails() = default;
    PlayDetails(QString playNote, std::optional<QDate> date)
        : note(std::move(playNote)), drawDate(date) {}

    QString note;                   // "" for none
    std::optional<QDate> drawDate;  // the draw the play is for, when given
    QString drawTime;               // with a draw date, for games drawn several times a day
    std::optional<int> multiplier;  // Mega Millions: the multiplier printed on the ticket
    int drawCount = 1;              // with a draw date: consecutive draws (Multi-Draw)
};

// Asks for a play's optional note and draw: the draw date, for games drawn several times a day
// the draw time, the Mega Millions multiplier printed on the ticket, and how many consecutive
// draws the ticket covers. The date and time start at the game's next draw by its schedule
// (Texas time). "Save" accepts, "Cancel" or Escape cancels.
class SavePlayDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNoteLength = 200;  // characters at most

    explicit SavePlayDialog(GameKind kind, QWidget* parent = nullptr);

    // The note (blanks around it removed); the draw date, time, multiplier and count of draws
    // when the draw box is ticked.
    PlayDetails Details() const;

private:
    QLineEdit* note_ = nullptr;
    QCheckBox* forDraw_ = nullptr;
    QDateEdit* drawDate_ = nullptr;
    QComboBox* drawTime_ = nullptr;    // games drawn several times a day only
    QComboBox* multiplier_ = nullptr;  // games with a multiplier on the ticket only
    QSpinBox* drawCount_ = nullptr;
};

// Asks the player for a play's details; nullopt when cancelled. Tests install their own; an
// empty asker restores the dialog.
using PlayDetailsAsker = std::function<std::optional<PlayDetails>(QWidget* parent, GameKind kind)>;
void SetPlayDetailsAsker(PlayDetailsAsker asker);

// Save Play: asks for the details, then adds the play (the pick slots, every bet box exactly as
// shown and the extra ball box, with the time now) as a new play to the program's library and
// tells the player it is saved, or why it could not be. Returns the new play's id; nullopt when
// cancelled or not saved (then nothing was written).
std::optional<std::int64_t> SavePlay(QWidget* parent, GameKind kind, const PickSlots& picks,
                                     const BetList& bets, const std::string& extraBall);

}  // namespace quorvane::ui
