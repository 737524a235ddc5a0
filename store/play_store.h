#pragma once

// The plays the player saves in the database: adding, listing, reading back and removing them.
// A saved play is never changed: saving again adds another play.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/types.h"
#include "store/database.h"

namespace quorvane::store {

// A play as the player saw it when saving it. Texts are UTF-8 and kept exactly (typed changes,
// unreadable text and a two-line bet's CR LF included).
struct SavedPlay {
    std::int64_t id = 0;  // given by PlayStore::Add; ignored by it
    GameKind game = GameKind::AllOrNothing;
    QDateTime savedAt;              // local time, to the second
    QString note;                   // "" when none was given
    std::optional<QDate> drawDate;  // the draw the play is for, when given
    // The draw time of the first draw: "" for games drawn once a draw day (and for plays saved
    // before draw times were kept), else "Morning", "Day", "Evening" or "Night".
    QString drawTime;
    std::optional<int> multiplier;  // Mega Millions: the multiplier printed on the ticket
    int drawCount = 1;              // consecutive draws the ticket covers (Multi-Draw)
    PickSlots picks;                // every pick slot as shown, slot 1 first
    BetList bets;                   // every bet box as shown, bet 1 first
    std::string extraBall;          // the play's extra ball box; "" in a game without one

    bool operator==(const SavedPlay&) const = default;
};

// One line of the list of saved plays.
struct PlaySummary {
    std::int64_t id = 0;
    GameKind game = GameKind::AllOrNothing;
    QDateTime savedAt;
    std::optional<QDate> drawDate;
    QString drawTime;  // as SavedPlay's
    std::optional<int> multiplier;
    int drawCount = 1;
    int betCount = 0;  // bet boxes holding anything but blanks and line breaks
    QString note;
};

class PlayStore {
public:
    // `database` must outlive the PlayStore.
    explicit PlayStore(Database& database) : database_(database) {}

    // Adds `play` as a new play, all of it or (after a failure) nothing, and returns its id.
    // A play without a valid savedAt, with an invalid draw date, an unknown draw time or a
    // draw count below 1 is refused. nullopt when
    // nothing was saved (`problem` says why).
    std::optional<std::int64_t> Add(const SavedPlay& play, QString& problem);

    // Every saved play, newest saved first. nullopt when the database cannot be read.
    std::optional<std::vector<PlaySummary>> List(QString& problem) const;

    // The play `id` as it was saved. nullopt when it is not saved (any more) or the database
    // cannot be read (`problem` says which).
    std::optional<SavedPlay> Find(std::int64_t id, QString& problem) const;

    // Removes the play `id` with its picks and bets in one step. false when it was not there or
    // could not be removed (`problem` says which).
    bool Remove(std::int64_t id, QString& problem);

private:
    Database& database_;
};

}  // namespace quorvane::store
