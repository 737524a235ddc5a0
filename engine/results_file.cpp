/*
 * Turns the text of one game's results file into checked draws and per-row problems.
 * ResultsLineSplitter cuts the bytes into lines, drops a leading UTF-8 byte-order mark and treats
 * LF, CR LF and CR alike. ResultsFileReader::Read splits each line into comma fields, matches the
 * first field to a game, and hands rows of its own game to RowReader, which checks the date, era,
 * column count, draw time, numbers, extra ball and multiplier in that order. The reader's State
 * keeps one key per draw read (date and draw time) with a compact signature, so a later row for
 * the same draw becomes a repeat or a problem. After the last line Refusal decides whether the
 * whole file is rejected, and ReadResultsFile then drops every draw and problem.
 */
#include "engine/results_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/text.h"

namespace quorvane {
namespace {

// The fixed columns of a row: game name, month, day, four-digit year, then the era's numbers from
// column 4 on; the extra ball and the multiplier follow the numbers, so their columns depend on
// the era.
constexpr std::size_t kNameColumn = 0;
constexpr std::size_t kMonthColumn = 1;
constexpr std::size_t kDayColumn = 2;
constexpr std::size_t kYearColumn = 3;
constexpr std::size_t kFirstNumberColumn = 4;

// ASCII only: bytes outside A-Z, UTF-8 bytes included, are returned unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The size test comes first so std::equal never reads past `text`; "pick 3 night" starts with
// "Pick 3".
bool StartsWithLetters(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// Splits a line at commas; each field without the blanks and the pair of quotes around it.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    // The vector is cleared because State reuses one vector for every row; a line always yields at
    // least one field, so fields[kNameColumn] exists even for "," or a line without commas.
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        // On the last field `comma` is npos, so the length passed to substr is larger than what is
        // left and substr takes the rest of the line.
        const std::size_t comma = line.find(',', start);
        std::string_view field = Trim(line.substr(start, comma - start));
        // Quotes are stripped only as a pair around the whole field, and the blanks inside them
        // are trimmed too: '" 12 "' becomes "12"; a lone '"' stays as it is.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            field = Trim(field.substr(1, field.size() - 2));
        }
        fields.push_back(field);
        if (comma == std::string_view::npos) {
            return;
        }
        start = comma + 1;
    }
}

// Characters of a field a message quotes, so that a pasted novel stays a short message.
constexpr std::size_t kShown = 24;

// Any value at or above this is reported as `huge` (SetValue) rather than by its digits.
constexpr int kTooLarge = 1'000'000'000;

// A field of decimal digits (leading zeros allowed) as a number, kTooLarge for any value at
// or above it; nullopt for an empty field or any other character.
std::optional<int> WholeNumber(std::string_view field) {
    if (field.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Clamping after each digit keeps `value` at most kTooLarge, so value * 10 + 9 never
        // overflows: "12345678901" stops at 1'000'000'000 after its tenth digit; "007" reads as 7.
        value = std::min<long long>(value * 10 + (c - '0'), kTooLarge);
    }
    return static_cast<int>(value);
}

// Starts `problem` afresh as a `fault`, for the caller to add the fault's values.
RowProblem& Fail(RowProblem& problem, RowFault fault) {
    // Clears every field so nothing from an earlier problem survives; ReadResultsFile reuses one
    // RowProblem for all rows, moving from it between rows.
    problem = RowProblem{};
    problem.fault = fault;
    return problem;
}

// A number read for a problem: kTooLarge stands for any number of ten digits or more.
void SetValue(RowProblem& problem, int value) {
    problem.value = value;
    problem.huge = value >= kTooLarge;
}

// Which game a row's first column names, and the draw-time words after the name.
struct NamedGame {
    std::optional<GameKind> game;
    std::string_view rest;  // what follows the name of a game drawn several times a day
};

// The first game in kGameKinds whose file name prefixes the field wins. A longer field matches
// only a game drawn several times a day, and only when a blank follows the name, so "Pick 30"
// matches no game while "Pick 3 Night" gives rest "Night".
NamedGame NameOf(std::string_view name) {
    for (GameKind kind : kGameKinds) {
        const ResultsLayout& layout = ResultsLayoutOf(kind);
        if (!StartsWithLetters(name, layout.fileGameName)) {
            continue;
        }
        const std::string_view rest = name.substr(layout.fileGameName.size());
        if (rest.empty()) {
            return {kind, {}};
        }
        if (layout.drawnSeveralTimesADay && IsBlank(rest.front())) {
            return {kind, Trim(rest)};
        }
    }
    return {};
}

// Reads one row of this game into `draw`; false, with `problem` saying why, when it cannot.
class RowReader {
public:
    RowReader(GameKind game, std::optional<Date> today)
        : game_(game), layout_(ResultsLayoutOf(game)), today_(today) {}

    bool Read(const std::vector<std::string_view>& fields, std::string_view timeWords,
              ResultsDraw& draw, RowProblem& problem) const {
        // The date comes first because the era is chosen by date, and the era comes before the
        // column check because it fixes how many columns a row needs.
        if (!ReadDate(fields, draw, problem)) {
            return false;
        }
        draw.era = EraOn(game_, draw.date);
        if (draw.era == nullptr) {
            RowProblem& p = Fail(problem, RowFault::NoRules);
            p.game = layout_.fileGameName;
            p.date = draw.date;
            // Reports the first era's first draw as the earliest date with known rules.
            p.firstDate = layout_.eras.front().firstDraw;
            return false;
        }
        const RuleEra& era = *draw.era;
        // For an era drawing 5 numbers plus an extra ball, extraColumn is 4 + 5 = 9 and `needed`
        // is 10; the multiplier column is not counted, so a row without it still passes.
        const std::size_t extraColumn =
            kFirstNumberColumn + static_cast<std::size_t>(era.numbersDrawn);
        const std::size_t needed = extraColumn + (era.extraBall ? 1 : 0);
        if (fields.size() < needed) {
            RowProblem& p = Fail(problem, RowFault::TooFewColumns);
            p.found = static_cast<int>(fields.size());
            p.expected = static_cast<int>(needed);
            p.game = layout_.fileGameName;
            p.date = draw.date;
            return false;
        }
        // Only games drawn several times a day need a time; a once-a-day game keeps DrawTime::Once
        // from the fresh draw.
        if (layout_.drawnSeveralTimesADay &&
            !ReadTime(fields, timeWords, extraColumn, draw, problem)) {
            return false;
        }
        if (!ReadNumbers(fields, era, draw, problem)) {
            return false;
        }
        // `column` moves past the extra ball when there is one, so the multiplier is read from the
        // column right after the ball, or right after the numbers when the era has no ball.
        std::size_t column = extraColumn;
        if (era.extraBall) {
            const std::string_view field = fields[column++];
            const BallField& ball = *era.extraBall;
            if (field.empty()) {
                Fail(problem, RowFault::NoBall).name = ball.name;
                return false;
            }
            if (!ReadBall(field, ball, draw.extraBall, problem)) {
                return false;
            }
        }
        // A missing or empty multiplier column is accepted and leaves draw.multiplier empty.
        if (era.multiplier && column < fields.size() && !fields[column].empty()) {
            return ReadMultiplier(fields[column], *era.multiplier, draw, problem);
        }
        return true;
    }

private:
    bool ReadDate(const std::vector<std::string_view>& fields, ResultsDraw& draw,
                  RowProblem& problem) const {
        // The date needs the name column plus month, day and year, so at least 4 fields.
        if (fields.size() <= kYearColumn) {
            Fail(problem, RowFault::TooFewForDate).found = static_cast<int>(fields.size());
            return false;
        }
        const auto month = WholeNumber(fields[kMonthColumn]);
        const auto day = WholeNumber(fields[kDayColumn]);
        const auto year = WholeNumber(fields[kYearColumn]);
        const auto notADate = [&fields, &problem] {
            Fail(problem, RowFault::NotARealDate).shown =
                Quoted(std::string(fields[kMonthColumn]) + "/" + std::string(fields[kDayColumn]) +
                           "/" + std::string(fields[kYearColumn]),
                       kShown);
            return false;
        };
        // The year must have exactly four characters, so "19" fails while "2019" passes.
        if (!month || !day || !year || fields[kYearColumn].size() != 4) {
            return notADate();
        }
        // Fields such as 2/30/2019 pass the digit checks and build a date, but ok() then rejects
        // it.
        draw.date = std::chrono::year{*year} / std::chrono::month{static_cast<unsigned>(*month)} /
                    std::chrono::day{static_cast<unsigned>(*day)};
        if (*month > 12 || *day > 31 || !draw.date.ok()) {
            return notADate();
        }
        // Only checked when a today is given; a draw dated today itself is accepted.
        if (today_ && *today_ < draw.date) {
            Fail(problem, RowFault::AfterToday).date = draw.date;
            return false;
        }
        return true;
    }

    bool ReadTime(const std::vector<std::string_view>& fields, std::string_view timeWords,
                  std::size_t columnAfterNumbers, ResultsDraw& draw, RowProblem& problem) const {
        // Time words after the name take precedence; only without them is the first column after
        // the numbers tried, and a word naming DrawTime::Once never counts as a time for these
        // games.
        if (timeWords.empty() && columnAfterNumbers < fields.size()) {
            const auto time = DrawTimeNamed(fields[columnAfterNumbers]);
            if (time && *time != DrawTime::Once) {
                draw.time = *time;
                return true;
            }
        }
        // No words after the name and nothing usable in that column: the row has no draw time at
        // all.
        if (timeWords.empty()) {
            Fail(problem, RowFault::NoDrawTime).game = layout_.fileGameName;
            return false;
        }
        const auto time = DrawTimeNamed(timeWords);
        if (!time || *time == DrawTime::Once) {
            Fail(problem, RowFault::NotADrawTime).shown = Quoted(timeWords, kShown);
            return false;
        }
        draw.time = *time;
        return true;
    }

    // Read has already checked that every number column exists, so the indexing below stays in
    // range.
    static bool ReadNumbers(const std::vector<std::string_view>& fields, const RuleEra& era,
                            ResultsDraw& draw, RowProblem& problem) {
        draw.numbers.clear();
        for (int i = 0; i < era.numbersDrawn; ++i) {
            const std::string_view field = fields[kFirstNumberColumn + static_cast<std::size_t>(i)];
            if (field.empty()) {
                Fail(problem, RowFault::EmptyNumber);
                return false;
            }
            const auto value = WholeNumber(field);
            if (!value) {
                Fail(problem, RowFault::NotANumber).shown = Quoted(field, kShown);
                return false;
            }
            // Each number is checked against the era's range before distinctness is tested, so a
            // row with both faults reports the range.
            if (*value < era.lowest || *value > era.highest) {
                RowProblem& p = Fail(problem, RowFault::OutOfRange);
                SetValue(p, *value);
                p.lowest = era.lowest;
                p.highest = era.highest;
                return false;
            }
            draw.numbers.push_back(*value);
        }
        // Each number is compared with all earlier ones; the problem names the later of the two
        // equal values, and the draw keeps the file's order.
        if (era.distinct) {
            for (std::size_t i = 1; i < draw.numbers.size(); ++i) {
                const auto earlier = draw.numbers.begin() + static_cast<std::ptrdiff_t>(i);
                if (std::find(draw.numbers.begin(), earlier, draw.numbers[i]) != earlier) {
                    Fail(problem, RowFault::Repeat).value = draw.numbers[i];
                    return false;
                }
            }
        }
        return true;
    }

    // `out` is written only when the value is valid, so a failed ball leaves the draw's extraBall
    // untouched.
    static bool ReadBall(std::string_view field, const BallField& ball, std::optional<int>& out,
                         RowProblem& problem) {
        const auto value = WholeNumber(field);
        if (!value) {
            RowProblem& p = Fail(problem, RowFault::NotANumber);
            p.name = ball.name;
            p.shown = Quoted(field, kShown);
            return false;
        }
        if (*value < ball.lowest || *value > ball.highest) {
            RowProblem& p = Fail(problem, RowFault::OutOfRange);
            p.name = ball.name;
            SetValue(p, *value);
            p.lowest = ball.lowest;
            p.highest = ball.highest;
            return false;
        }
        out = *value;
        return true;
    }

    // A multiplier is one of the values drawn in its multiplier era, not only within a range.
    bool ReadMultiplier(std::string_view field, const BallField& multiplier, ResultsDraw& draw,
                        RowProblem& problem) const {
        const auto value = WholeNumber(field);
        if (!value) {
            RowProblem& p = Fail(problem, RowFault::NotANumber);
            p.name = multiplier.name;
            p.shown = Quoted(field, kShown);
            return false;
        }
        // The allowed values depend on the draw's date, not only on the era: an empty list means
        // no multiplier was drawn on that date, so any value is MultiplierNotDrawn; otherwise the
        // value must be in the list.
        const std::span<const int> values = MultiplierValuesOn(game_, draw.date);
        if (values.empty() || std::find(values.begin(), values.end(), *value) == values.end()) {
            RowProblem& p = Fail(problem, values.empty() ? RowFault::MultiplierNotDrawn
                                                         : RowFault::NotItsMultiplier);
            p.name = multiplier.name;
            SetValue(p, *value);
            p.date = draw.date;
            // The choices are copied into the problem so the message can list them; they are empty
            // for MultiplierNotDrawn.
            p.choices.assign(values.begin(), values.end());
            return false;
        }
        draw.multiplier = *value;
        return true;
    }

    GameKind game_;
    const ResultsLayout& layout_;
    std::optional<Date> today_;
};

// One key per date and draw time: days since the epoch times 8 plus the DrawTime value, so day
// 18000 with time value 2 gives 144002. Keys stay distinct only while every DrawTime value is
// below 8.
std::int64_t DrawKey(const ResultsDraw& draw) {
    const auto days = std::chrono::sys_days(draw.date).time_since_epoch().count();
    return static_cast<std::int64_t>(days) * 8 + static_cast<std::int64_t>(draw.time);
}

// What a draw's numbers, extra ball and multiplier are, exactly, in a few bytes: each value
// plus one (0: none) in a byte. Every value a results file may hold is far below 255 and no
// game draws more than 20 numbers, so two draws compare equal here exactly when SameDraw.
struct DrawSignature {
    std::array<std::uint8_t, 24> values{};
    int line = 0;
};

// Numbers fill the bytes from index 0, and the `at + 2` test keeps the last two bytes for the
// extra ball and the multiplier. Numbers 3 and 17, no ball and multiplier 2 give 4, 18, zeros,
// then 0 and 3.
DrawSignature SignatureOf(const ResultsDraw& draw) {
    DrawSignature signature;
    std::size_t at = 0;
    for (const int number : draw.numbers) {
        if (at + 2 < signature.values.size()) {
            signature.values[at++] = static_cast<std::uint8_t>(number + 1);
        }
    }
    signature.values[signature.values.size() - 2] =
        static_cast<std::uint8_t>(draw.extraBall.value_or(-1) + 1);
    signature.values[signature.values.size() - 1] =
        static_cast<std::uint8_t>(draw.multiplier.value_or(-1) + 1);
    // The line travels with the signature to name the first row in a SecondDraw problem; it is not
    // part of the comparison.
    signature.line = draw.line;
    return signature;
}

}  // namespace

// Holds everything kept between rows: `rows` counts non-blank rows, `rowsOfGame` those naming this
// game (problem rows included), `otherGame` the first other game named.
struct ResultsFileReader::State {
    State(GameKind game, std::optional<Date> today) : game(game), reader(game, today) {}

    GameKind game;
    RowReader reader;
    // The key of every draw read so far, to find a second row for the same draw.
    std::unordered_map<std::int64_t, DrawSignature> seen;
    std::vector<std::string_view> fields;
    int rows = 0;
    int rowsOfGame = 0;
    std::optional<GameKind> otherGame;
};

ResultsFileReader::ResultsFileReader(GameKind game, std::optional<Date> today)
    : state_(std::make_unique<State>(game, today)) {}

ResultsFileReader::~ResultsFileReader() = default;

ResultsFileReader::RowKind ResultsFileReader::Read(std::string_view row, int line,
                                                   ResultsDraw& draw, RowProblem& problem) {
    State& state = *state_;
    // Lines of blanks only are neither counted nor reported, but still take a line number from the
    // splitter.
    if (Trim(row).empty()) {
        return RowKind::Blank;
    }
    ++state.rows;
    SplitFields(row, state.fields);
    const NamedGame named = NameOf(state.fields[kNameColumn]);
    // A row naming no game compares unequal too, since an empty optional never equals a GameKind.
    if (named.game != state.game) {
        if (named.game) {
            // value_or keeps the first other game seen, so the file refusal names that one.
            state.otherGame = state.otherGame.value_or(*named.game);
            RowProblem& p = Fail(problem, RowFault::OtherGameRow);
            p.otherGame = ResultsLayoutOf(*named.game).fileGameName;
            p.game = ResultsLayoutOf(state.game).fileGameName;
        } else if (state.fields[kNameColumn].empty()) {
            Fail(problem, RowFault::NoGameName);
        } else {
            Fail(problem, RowFault::NotAGameName).shown = Quoted(state.fields[kNameColumn], kShown);
        }
        // Set after Fail, which cleared it.
        problem.line = line;
        return RowKind::Problem;
    }
    ++state.rowsOfGame;
    // The draw is reset so an extra ball or multiplier from the previous row cannot carry over.
    draw = ResultsDraw{};
    draw.line = line;
    if (!state.reader.Read(state.fields, named.rest, draw, problem)) {
        problem.line = line;
        return RowKind::Problem;
    }
    const DrawSignature signature = SignatureOf(draw);
    // Only rows that read without a problem enter `seen`, and only the first row's signature is
    // stored, so a third row is compared with the first.
    const auto [earlier, added] = state.seen.try_emplace(DrawKey(draw), signature);
    if (added) {
        return RowKind::Draw;
    }
    // Equal values with a different line are a harmless repeat; different values for the same date
    // and time are a second draw.
    if (earlier->second.values == signature.values) {
        return RowKind::Repeated;
    }
    RowProblem& p = Fail(problem, RowFault::SecondDraw);
    p.line = line;
    p.date = draw.date;
    p.time = draw.time;
    p.firstLine = earlier->second.line;
    return RowKind::Problem;
}

FileRefusal ResultsFileReader::Refusal() const {
    const State& state = *state_;
    // One row naming the game, even a problem row, is enough for the file to be accepted.
    if (state.rowsOfGame > 0) {
        return {};
    }
    FileRefusal refusal;
    refusal.game = ResultsLayoutOf(state.game).fileGameName;
    if (state.rows == 0) {
        refusal.fault = FileFault::NoRows;
    } else if (state.otherGame) {
        refusal.fault = FileFault::OtherGame;
        refusal.otherGame = ResultsLayoutOf(*state.otherGame).fileGameName;
    } else {
        refusal.fault = FileFault::NotResultsFile;
    }
    return refusal;
}

void ResultsLineSplitter::Feed(std::string_view chunk, const LineHandler& handle) {
    // The chunk is appended to the unfinished line held from earlier chunks.
    pending_.append(chunk);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!bomChecked_) {
        // While the bytes so far are a proper prefix of the byte-order mark, such as a first chunk
        // of one byte 0xEF, nothing is handed over until more arrives.
        if (pending_.size() < kByteOrderMark.size() &&
            std::string_view(kByteOrderMark).substr(0, pending_.size()) == pending_) {
            return;  // not enough bytes yet to tell
        }
        bomChecked_ = true;
        if (std::string_view(pending_).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            pending_.erase(0, kByteOrderMark.size());
        }
    }
    std::size_t start = 0;
    const std::string_view text(pending_);
    while (start < text.size()) {
        // A CR ending one chunk and the LF starting the next are one line break: the LF is skipped
        // instead of making an empty line.
        if (afterCr_ && text[start] == '\n') {
            afterCr_ = false;
            ++start;
            continue;
        }
        afterCr_ = false;
        const std::size_t end = text.find_first_of("\r\n", start);
        // No line break left: the rest stays in `pending_` for the next chunk or Finish.
        if (end == std::string_view::npos) {
            break;
        }
        handle(text.substr(start, end - start), ++line_);
        afterCr_ = text[end] == '\r';
        start = end + 1;
    }
    // Only the handed-over lines are removed; the unfinished tail remains.
    pending_.erase(0, start);
}

void ResultsLineSplitter::Finish(const LineHandler& handle) {
    // Marks the mark as checked, so a text shorter than the mark and equal to its start is handed
    // over as it is.
    bomChecked_ = true;
    if (!pending_.empty()) {
        handle(pending_, ++line_);
        pending_.clear();
    }
}

ResultsReading ReadResultsFile(GameKind game, std::string_view text, std::optional<Date> today) {
    ResultsFileReader reader(game, today);
    ResultsLineSplitter splitter;
    ResultsReading reading;
    ResultsDraw draw;
    RowProblem problem;
    // `draw` and `problem` are reused after each move; Read resets the draw and Fail resets the
    // problem before either is filled again.
    const auto handle = [&](std::string_view row, int line) {
        switch (reader.Read(row, line, draw, problem)) {
            case ResultsFileReader::RowKind::Blank:
                break;
            case ResultsFileReader::RowKind::Draw:
                reading.draws.push_back(std::move(draw));
                break;
            case ResultsFileReader::RowKind::Repeated:
                ++reading.repeatedRows;
                break;
            case ResultsFileReader::RowKind::Problem:
                reading.problems.push_back(std::move(problem));
                break;
        }
    };
    // The whole text goes in as one chunk; Finish then hands over a last line without a line
    // break.
    splitter.Feed(text, handle);
    splitter.Finish(handle);
    reading.refusal = reader.Refusal();
    // A refused file yields only its refusal: every draw, problem and repeat count is dropped.
    if (reading.refusal.Any()) {
        reading.draws.clear();
        reading.problems.clear();
        reading.repeatedRows = 0;
    }
    return reading;
}

}  // namespace quorvane
