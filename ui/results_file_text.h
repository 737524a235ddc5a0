#pragma once

// Why a results file or a row of it is not imported (engine/results_file.h), in words of the
// current language. Lower case, to follow a lead-in ("pick3.csv, line 7: %1").

#include <QString>

#include "engine/results_file.h"

namespace quorvane::ui {

// "a Powerball row in a Lotto Texas file", "'x' is not a number", "Powerball 27 is outside
// 1-26", "a second, different draw for 2020-01-02 Night (the first is on line 1)"; "" for none.
QString RowProblemText(const RowProblem& problem);

// "the file holds no rows", "this is a Powerball results file, not a Lotto Texas one"; "" for
// none.
QString FileRefusalText(const FileRefusal& refusal);

}  // namespace quorvane::ui
