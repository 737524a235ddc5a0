#pragma once

#include <string>
#include <vector>

namespace quorvane {

// The texts of one game's pick slots, slot 1 first; the empty text is an empty slot.
using PickSlots = std::vector<std::string>;

// The bet strings of one game, bet 1 first: numbers in plain decimal joined by "-".
using BetList = std::vector<std::string>;

}  // namespace quorvane
