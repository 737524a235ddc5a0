/*
 * Reads the game's draws between the options' dates from the store, then prepares the play from
 * its bet and extra ball texts and hands both to the engine's back test. A read failure returns
 * before any play is prepared.
 */
#include "store/play_back_test.h"

namespace quorvane::store {

std::optional<BackTestResult> BackTestPlay(const DrawStore& store, GameKind game,
                                           std::span<const std::string> betTexts,
                                           std::string_view extraBallText,
                                           const BackTestOptions& options, QString& problem) {
    const std::optional<std::vector<ResultsDraw>> draws =
        store.Draws(game, problem, options.from, options.to);
    if (!draws) {
        return std::nullopt;
    }
    const PreparedPlay play(game, betTexts, extraBallText);
    return BackTest(play, *draws, options);
}

}  // namespace quorvane::store
