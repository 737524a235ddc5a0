#pragma once

// Back-testing a play against the draws stored in the database. The play is given as its bet
// boxes' texts, so the bets shown in a game window and a saved play are tested the same way.

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/back_test.h"
#include "store/draw_store.h"

namespace quorvane::store {

// Tests the bets `betTexts` of `game` (bet 1 first, as the bet boxes hold them, two-line bets
// included) with the play's extra ball box `extraBallText` against `game`'s draws in `store`
// chosen by `options`. nullopt when the draws cannot be read (`problem` says why); otherwise
// the engine's result, which names its own problem when nothing could be tested.
std::optional<BackTestResult> BackTestPlay(const DrawStore& store, GameKind game,
                                           std::span<const std::string> betTexts,
                                           std::string_view extraBallText,
                                           const BackTestOptions& options, QString& problem);

}  // namespace quorvane::store
