#pragma once

// Names the engine keeps as keys (in files and settings), in words of the current language:
// the draw times of day and the bets' captions.

#include <QString>

#include "engine/draw_rules.h"

namespace quorvane::ui {

// "Morning", "Day", "Evening", "Night"; "" for a game drawn once a day. The results files and
// saved plays keep DrawTimeName's English key.
QString DrawTimeText(DrawTime time);

// "Bet #3".
QString BetCaptionText(int bet);

}  // namespace quorvane::ui
