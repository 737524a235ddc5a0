#pragma once

// How bet ordering reads and writes the numbers of a bet (engine internal).

#include <string>
#include <string_view>

namespace quorvane {

// Reads a piece from its start like a classic Val(): leading blanks (space, tab, CR, LF)
// skipped, then the longest decimal number: optional sign, digits, optional fraction, optional
// exponent. A piece that does not start with a number reads 0. A number beyond the double range
// reads as the largest finite double of its sign, one too small to represent as 0. Never -0,
// never infinite or NaN.
double ReadLeadingNumber(std::string_view piece);

// Appends the number in plain decimal: whole numbers without a fraction or exponent, others
// in the shortest fixed-point form that reads back to the same value.
void AppendPlainDecimal(std::string& out, double value);

// Rounds to a whole number, halves to the even neighbour (the classic Integer conversion,
// without its 16-bit limit).
double RoundHalfEven(double value);

}  // namespace quorvane
