#pragma once

// Reading one game's "past winning numbers" results file (the layout is in draw_rules.h) into
// draws, each checked against the rules in force on its date.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_rules.h"
#include "engine/game_catalogue.h"

namespace quorvane {

// One draw as read from a results file.
struct ResultsDraw {
    Date date;
    DrawTime time = DrawTime::Once;
    std::vector<int> numbers;  // in the order the file gives them
    std::optional<int> extraBall;
    std::optional<int> multiplier;  // empty where the era has none or the column is empty
    const RuleEra* era = nullptr;   // never null in a reading's draws
    int line = 0;                   // 1-based line of the file
};

// Why a row was not imported, as values a UI puts into words (ui/results_file_text.h); the
// comments give the English the program words them in.
enum class RowFault {
    None,
    OtherGameRow,        // "a Powerball row in a Lotto Texas file": `otherGame`, `game`
    NoGameName,          // "no game name"
    NotAGameName,        // "'Lotto Tejas' is not a game name": `shown`
    TooFewForDate,       // "2 columns, too few for a date": `found`
    NotARealDate,        // "'2/30/2019' is not a real date": `shown`
    AfterToday,          // "2027-01-06 is after today": `date`
    NoRules,             // "no Powerball rules known for 2009-12-30 (the first known draw is
                         // 2010-02-03)": `game`, `date`, `firstDate`
    TooFewColumns,       // "9 columns, not the 10 a Powerball row of 2016-01-06 needs": `found`,
                         // `expected`, `game`, `date`
    NoDrawTime,          // "no draw time (Morning, Day, Evening or Night) after 'Pick 3'": `game`
    NotADrawTime,        // "'Noon' is not a draw time (Morning, Day, Evening or Night)": `shown`
    EmptyNumber,         // "an empty number"
    NotANumber,          // "'x' is not a number", "Bonus Ball 'b' is not a number": `shown`,
                         // after `name` when set (the extra ball or the multiplier)
    OutOfRange,          // "55 is outside 1-54", "Powerball 27 is outside 1-26": `value`,
                         // `lowest`-`highest`, after `name` when set
    Repeat,              // "12 twice": `value`
    NoBall,              // "no Powerball": `name`
    MultiplierNotDrawn,  // "Power Play 3, but no Power Play was drawn on 2013-05-01": `name`,
                         // `value`, `date`
    NotItsMultiplier,    // "Megaplier 11 is not one drawn on 2016-01-06 (2, 3, 4 or 5)": `name`,
                         // `value`, `date`, `choices`
    SecondDraw,          // "a second, different draw for 2020-01-02 Night (the first is on line
                         // 1)": `date`, `time`, `firstLine`
};

// A row that was not imported, and why.
struct RowProblem {
    int line = 0;
    RowFault fault = RowFault::None;
    std::string shown;  // a short excerpt of the row's text, quoted ("'x'")
    int value = 0;
    bool huge = false;  // `value` stands for a number of ten digits or more
    int lowest = 0;
    int highest = 0;
    int found = 0;
    int expected = 0;
    std::string_view name;       // the extra ball's or the multiplier's name
    std::string_view game;       // the file's game, as results files name it ("Lotto Texas")
    std::string_view otherGame;  // another game's name, as results files name it
    Date date{};
    DrawTime time = DrawTime::Once;
    Date firstDate{};
    int firstLine = 0;
    std::vector<int> choices;  // ascending
};

// Why a whole file is refused.
enum class FileFault {
    None,
    NoRows,          // "the file holds no rows"
    OtherGame,       // "this is a Powerball results file, not a Lotto Texas one": `otherGame`,
                     // `game`
    NotResultsFile,  // "this is not a Texas Lottery results file (no row starts with 'Cash Five'
                     // or another game's name)": `game`
};

struct FileRefusal {
    FileFault fault = FileFault::None;
    std::string_view game;       // as results files name it
    std::string_view otherGame;  // as results files name it

    bool Any() const { return fault != FileFault::None; }
};

struct ResultsReading {
    // Set when the whole file is refused (empty, not a results file, another game's file).
    // Then draws and problems are empty.
    FileRefusal refusal;
    std::vector<ResultsDraw> draws;  // the good rows, in file order
    std::vector<RowProblem> problems;
    int repeatedRows = 0;  // rows identical to an earlier row of the file, skipped
};

// Reads `text` as `game`'s results file.
//
// Lines end in LF, CR LF or CR; a UTF-8 byte-order mark at the start is skipped; blank lines
// are skipped. Fields are separated by commas; blanks and a pair of double quotes around a
// field are ignored. Columns beyond those the layout uses are ignored.
//
// The file is refused, with one message, when it has no rows, when no row names a game
// ("not a results file"), or when no row names `game` but rows name another game ("a
// Powerball results file, not a Lotto Texas one"; "an" before All or Nothing).
//
// Each other row becomes a draw or a problem, checked in this order: the game name (another
// game's row, an unknown name), a real date (month, day, four-digit year), not after `today`
// when given, an era in force on the date, enough columns for the era, for games drawn several
// times a day the draw time (after the name, "Pick 3 Morning", or else in the first column after
// the numbers), then the numbers: whole numbers in the era's range, distinct where the era draws
// distinct numbers, then the extra ball in its range, then, when its column is not empty, the
// multiplier: one of the values drawn on that date (MultiplierValuesOn), and none where no
// multiplier was drawn then. A second row for the same date and draw time is skipped when it
// repeats the first exactly and is a problem when it differs.
ResultsReading ReadResultsFile(GameKind game, std::string_view text,
                               std::optional<Date> today = std::nullopt);

// The rows of one results file read one at a time, as ReadResultsFile reads them, so that a
// file can be read in pieces without holding its rows: besides its own state it keeps a few
// bytes per draw read (to find a second row for the same draw).
class ResultsFileReader {
public:
    enum class RowKind {
        Blank,     // nothing to read
        Draw,      // `draw` holds the row's draw
        Repeated,  // the row repeats an earlier row exactly; skipped
        Problem,   // `problem` says why the row cannot be read
    };

    ResultsFileReader(GameKind game, std::optional<Date> today);
    ~ResultsFileReader();
    ResultsFileReader(const ResultsFileReader&) = delete;
    ResultsFileReader& operator=(const ResultsFileReader&) = delete;

    // Reads one line `row` (without its line break), the file's line `line` (1-based).
    // `problem` is set (its `line` too) only for a Problem.
    RowKind Read(std::string_view row, int line, ResultsDraw& draw, RowProblem& problem);

    // After the last row: why the whole file is refused (ReadResultsFile's refusal); none
    // when it is not.
    FileRefusal Refusal() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Cuts a results file given in pieces into lines as ReadResultsFile does (LF, CR LF or CR; a
// UTF-8 byte-order mark at the start skipped), holding only the unfinished last line.
class ResultsLineSplitter {
public:
    using LineHandler = std::function<void(std::string_view row, int line)>;

    // Hands every line completed by `chunk` to `handle`, with its 1-based line number.
    void Feed(std::string_view chunk, const LineHandler& handle);
    // After the last piece: hands over the last line when it has no line break.
    void Finish(const LineHandler& handle);

private:
    std::string pending_;
    int line_ = 0;
    bool afterCr_ = false;
    bool bomChecked_ = false;
};

}  // namespace quorvane
