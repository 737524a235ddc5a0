/*
 * Holds the English texts of the Draw History window as constant character arrays: control labels,
 * screen-reader names, back-test and frequency summaries, and the messages of imports, downloads
 * and changed draws. Each literal is wrapped in QT_TRANSLATE_NOOP under the context "Quorvane".
 * The macro only marks it for the translation tools and leaves it unchanged, so translation
 * happens where the window passes the array to Tr. Markers are filled by their number, not their
 * place, so a translation may reorder them but must keep each one. An & before a letter sets a
 * control's access key, and the window strips it wherever a text also becomes an accessible name.
 */
#pragma once

#include <QtGlobal>

// Every user-facing text of the Draw History window, its imports and downloads. Texts with
// %1, %2 are filled with QString::arg in one pass.

namespace quorvane::ui::history_texts {

// The menu entry; its & picks the menu's access key, while kWindowTitle below carries none.
inline constexpr char kMenuDrawHistory[] = QT_TRANSLATE_NOOP("Quorvane", "Draw &History");
// Used as the window's title, its accessible name, the accessible name of its tab widget and the
// caption of its message boxes other than the latest-results summary.
inline constexpr char kWindowTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Draw History");

// Top row
inline constexpr char kGameLabel[] = QT_TRANSLATE_NOOP("Quorvane", "&Game:");
// The button that opens the file chooser; kNoDraws names this button in its text.
inline constexpr char kImportFile[] = QT_TRANSLATE_NOOP("Quorvane", "&Import File...");
// Downloads the results of the game chosen in the combo box only, while kGetLatest goes through
// every game in turn.
inline constexpr char kDownload[] = QT_TRANSLATE_NOOP("Quorvane", "Do&wnload");
// The Close button hides the window instead of destroying it, so its state is kept until it is
// shown again.
inline constexpr char kClose[] = QT_TRANSLATE_NOOP("Quorvane", "Clos&e");
// Caption of the open-files dialog, which lets the player pick several files at once.
inline constexpr char kImportTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Import Results Files");
// A Qt file-dialog filter: each entry is a label with its patterns in parentheses, and entries are
// separated by ";;", so a translation must keep the patterns and separators as written.
inline constexpr char kImportFilter[] =
    QT_TRANSLATE_NOOP("Quorvane", "Results files (*.csv *.txt);;All files (*)");
// Given to the status label as its accessible description, not its name, so a screen reader still
// reads the status text itself.
inline constexpr char kStatusLineRole[] =
    QT_TRANSLATE_NOOP("Quorvane", "Status");  // what the status line is, for screen readers

// Draws tab
inline constexpr char kDrawsTab[] = QT_TRANSLATE_NOOP("Quorvane", "&Draws");
// The checkbox that turns the date filter on; the two date boxes after it stay disabled while it
// is off.
inline constexpr char kDateFilter[] = QT_TRANSLATE_NOOP("Quorvane", "&Show only draws from");
// Placed between two date boxes, both on the Draws tab and on the Back-test tab.
inline constexpr char kDateTo[] = QT_TRANSLATE_NOOP("Quorvane", "to");
// Serves as the draws table's accessible name and as the description of the count line above the
// table.
inline constexpr char kDrawsTable[] = QT_TRANSLATE_NOOP("Quorvane", "Draws");
// Accessible names of the filter's date boxes, which start one year back and at today.
inline constexpr char kFromDate[] = QT_TRANSLATE_NOOP("Quorvane", "First date shown");
inline constexpr char kToDate[] = QT_TRANSLATE_NOOP("Quorvane", "Last date shown");
inline constexpr char kColumnDate[] = QT_TRANSLATE_NOOP("Quorvane", "Date");
inline constexpr char kColumnDrawTime[] = QT_TRANSLATE_NOOP("Quorvane", "Draw");
inline constexpr char kColumnNumbers[] = QT_TRANSLATE_NOOP("Quorvane", "Numbers");
inline constexpr char kColumnRules[] = QT_TRANSLATE_NOOP("Quorvane", "Rules");
// %1 shown, %2 stored, %3 game
inline constexpr char kDrawCount[] =
    QT_TRANSLATE_NOOP("Quorvane", "Showing %1 of the %2 stored draws of %3.");
// %1 is the game name. The text names the Download and Import File... buttons, so a translation
// should match kDownload and kImportFile without their access keys. It is shown instead of
// kDrawCount whenever no draw of the game is stored, whatever the filter.
inline constexpr char kNoDraws[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "No draws of %1 are stored yet. Use Download, or Import File... with the results file you "
    "downloaded from the lottery.");

// Back-test tab
inline constexpr char kBackTestTab[] = QT_TRANSLATE_NOOP("Quorvane", "&Back-test");
// The first back-test choice, a count of the most recent draws; this radio button starts checked.
inline constexpr char kLastDraws[] = QT_TRANSLATE_NOOP("Quorvane", "&Last");
// Accessible name of the spin box, which allows 1 to 1,000,000 draws and starts at 100.
inline constexpr char kLastDrawsCount[] = QT_TRANSLATE_NOOP("Quorvane", "Number of last draws");
// A spin-box suffix glued straight to the number, hence the leading space: 100 is shown as "100
// draws".
inline constexpr char kLastDrawsSuffix[] = QT_TRANSLATE_NOOP("Quorvane", " draws");
// The other back-test choice, a date range; choosing it enables the two range boxes and disables
// the spin box.
inline constexpr char kDateRange[] = QT_TRANSLATE_NOOP("Quorvane", "Draws fro&m");
inline constexpr char kRangeFrom[] = QT_TRANSLATE_NOOP("Quorvane", "First draw date tested");
inline constexpr char kRangeTo[] = QT_TRANSLATE_NOOP("Quorvane", "Last draw date tested");
// %1 is the summary of the game's current rule era; the filled text also becomes the checkbox's
// accessible name, with the access key removed.
inline constexpr char kCurrentRulesOnly[] =
    QT_TRANSLATE_NOOP("Quorvane", "Only draws under the &current rules (%1)");
// Shown only for games whose digits may repeat. The $ signs are plain text, since QString::arg
// replaces only % markers.
inline constexpr char kAnyOrder[] =
    QT_TRANSLATE_NOOP("Quorvane", "&Any order: $1 Any order plays instead of $1 Exact order");
// Used both as the run button's text and as the accessible description of the line that names the
// bets being tested.
inline constexpr char kRunBackTest[] = QT_TRANSLATE_NOOP("Quorvane", "Back-&test the Bets Shown");
// Shown in bold at the top of the Back-test tab and also given to that label as its description.
inline constexpr char kHonesty[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "Past draws do not predict future draws. A back-test only shows what the same bets would "
    "have won in draws already made; every draw is a new chance with the same odds.");
// Accessible name of the tier table, which has four columns, or five with kColumnAwaiting when a
// result holds base prizes awaiting a multiplier.
inline constexpr char kTiersTable[] = QT_TRANSLATE_NOOP("Quorvane", "Winning bets by prize tier");
inline constexpr char kColumnTier[] = QT_TRANSLATE_NOOP("Quorvane", "Prize tier");
inline constexpr char kColumnWinningBets[] = QT_TRANSLATE_NOOP("Quorvane", "Winning bets");
inline constexpr char kColumnFixed[] = QT_TRANSLATE_NOOP("Quorvane", "Fixed prizes");
inline constexpr char kColumnApart[] = QT_TRANSLATE_NOOP("Quorvane", "Estimated (apart)");
inline constexpr char kColumnAwaiting[] =
    QT_TRANSLATE_NOOP("Quorvane", "Base prizes awaiting multiplier");
inline constexpr char kBackTestSummaryName[] = QT_TRANSLATE_NOOP("Quorvane", "Back-test summary");
// %1 game, %2 bets
inline constexpr char kBetsShown[] =
    QT_TRANSLATE_NOOP("Quorvane", "Bets: the %2 bets shown in the %1 window.");
// %1 is the game name, as in kBetsShown, where %2 comes before %1 in the English text. Shown when
// the game's window is closed or all its bet boxes are blank.
inline constexpr char kNoBetsShown[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "The %1 window shows no bets. Make bets there (Let Me Pick or Quick Pick), then back-test "
    "them here.");
// %1 is the reason the back-test refused to run, written to read on after the colon.
inline constexpr char kNotTested[] =
    QT_TRANSLATE_NOOP("Quorvane", "The bets could not be back-tested: %1.");

// Back-test summary lines
inline constexpr char kSummaryPlayed[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 bets played in each of %2 draws, %3 to %4.");
// Appended to the end of the kSummaryPlayed line, hence the leading space, when the play style is
// not plain numbers; %1 names the style.
inline constexpr char kSummaryStyle[] = QT_TRANSLATE_NOOP("Quorvane", " Played as $1 %1 plays.");
// Shown only when its count is above zero, like the left-out, apart, awaiting, jackpot, free-play,
// unreadable and one-order lines that follow.
inline constexpr char kSummaryOlderRules[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1 of these draws were made under older rules and are checked with today's prizes.");
inline constexpr char kSummaryLeftOut[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 draws in the dates chosen were left out for their rules.");
// Always shown: %1 is the amount spent, %2 the fixed prizes won and %3 the net of the two.
inline constexpr char kSummarySpent[] =
    QT_TRANSLATE_NOOP("Quorvane", "Spent: %1. Won in fixed prizes: %2. Net: %3.");
inline constexpr char kSummaryApart[] =
    QT_TRANSLATE_NOOP("Quorvane", "Estimated or capped prizes, listed apart (not certain): %1.");
inline constexpr char kSummaryAwaiting[] = QT_TRANSLATE_NOOP(
    "Quorvane", "Base prizes awaiting each ticket's multiplier, not counted above: %1.");
// Gives the number of jackpots only; no amount goes with it.
inline constexpr char kSummaryJackpots[] = QT_TRANSLATE_NOOP(
    "Quorvane", "Jackpots won: %1 (the amount is announced per draw; not counted above).");
inline constexpr char kSummaryFreePlays[] =
    QT_TRANSLATE_NOOP("Quorvane", "Free Quick Picks won: %1.");
// %1 is the draw's date, followed by its draw time for games that draw more than once a day. When
// no draw won, kSummaryNoWin takes this line's place.
inline constexpr char kSummaryBest[] =
    QT_TRANSLATE_NOOP("Quorvane", "Best draw: %1, %2 winning bets, %3 in fixed prizes.");
inline constexpr char kSummaryNoWin[] =
    QT_TRANSLATE_NOOP("Quorvane", "No bet won a prize in these draws.");
inline constexpr char kSummaryUnreadable[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 bet boxes could not be read and were not played.");
inline constexpr char kSummaryOneOrder[] = QT_TRANSLATE_NOOP(
    "Quorvane", "%1 bets have one order of their digits only and were not played Any order.");

// Charts
inline constexpr char kSpentWonChart[] = QT_TRANSLATE_NOOP("Quorvane", "Cumulative spent and won");
// Accessible name of the spent-and-won chart; the filled kSpentWonSummary becomes its description.
inline constexpr char kSpentWonChartName[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chart of the amount spent and won over time");
inline constexpr char kSpentSeries[] = QT_TRANSLATE_NOOP("Quorvane", "Spent");
inline constexpr char kWonSeries[] = QT_TRANSLATE_NOOP("Quorvane", "Won (fixed prizes)");
inline constexpr char kSpentWonSummaryName[] =
    QT_TRANSLATE_NOOP("Quorvane", "Spent and won chart summary");
// %1 first date, %2 last date, %3 spent, %4 won, %5 first date won is ahead or "never"
inline constexpr char kSpentWonSummary[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "Chart: from %1 to %2 the amount spent rises to %3 and the fixed prizes won to %4. %5");
// One of the two texts that fill %5 of kSpentWonSummary.
inline constexpr char kWonAheadNever[] =
    QT_TRANSLATE_NOOP("Quorvane", "The prizes won never caught up with the amount spent.");
// %1 counts the draws at which the prizes won were at or above the amount spent, and %2 counts all
// draws tested.
inline constexpr char kWonAheadOn[] = QT_TRANSLATE_NOOP(
    "Quorvane", "The prizes won were at or above the amount spent on %1 of %2 draws.");
inline constexpr char kFrequencyTab[] = QT_TRANSLATE_NOOP("Quorvane", "&Frequency");
// Starts as the accessible name of both frequency charts; the second chart is renamed with
// kExtraChartName once the current rules have an extra ball.
inline constexpr char kFrequencyChartName[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chart of how often each number was drawn");
// %1 is the name of the current rules' extra ball.
inline constexpr char kExtraChartName[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chart of how often each %1 was drawn");
inline constexpr char kFrequencySummaryName[] =
    QT_TRANSLATE_NOOP("Quorvane", "Frequency chart summary");
inline constexpr char kExpectedSeries[] = QT_TRANSLATE_NOOP("Quorvane", "Expected by chance");
inline constexpr char kDrawnSeries[] = QT_TRANSLATE_NOOP("Quorvane", "Times drawn");
inline constexpr char kPositionSeries[] = QT_TRANSLATE_NOOP("Quorvane", "Digit %1");
inline constexpr char kFrequencyTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "How often each number was drawn");
// %1 is the game and %2 the rules summary; when no shown draw is under the current rules, this is
// the only line of the frequency summary.
inline constexpr char kFrequencyNoDraws[] = QT_TRANSLATE_NOOP(
    "Quorvane", "No draws of %1 under the current rules (%2) are shown in the Draws tab.");
// %1 draws, %2 rules, %3 first date, %4 last date
inline constexpr char kFrequencyIntro[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "Counted over the %1 draws under the current rules (%2) shown in the Draws tab, %3 to %4.");
// %1 the digit or field named first, %2 expected, %3 most often, %4 count, %5 least often, %6
inline constexpr char kFrequencyLine[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1By chance each is expected %2 times. Most often: %3 (%4 times). Least often: %5 (%6 "
    "times).");
// A prefix that fills %1 of kFrequencyLine, which puts %1 directly before its first word, so this
// prefix ends in a colon and a space; here %1 numbers the digit.
inline constexpr char kFrequencyPosition[] = QT_TRANSLATE_NOOP("Quorvane", "Digit %1: ");
// The same kind of prefix, with the extra ball's name in place of a digit number.
inline constexpr char kFrequencyExtra[] = QT_TRANSLATE_NOOP("Quorvane", "%1: ");
inline constexpr char kFrequencyHonesty[] =
    QT_TRANSLATE_NOOP("Quorvane", "Past counts do not make any number likelier in a later draw.");

// Database
inline constexpr char kNoHistory[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1\n\nThe program goes on without the draw history.");

// Imports; %1 game
inline constexpr char kImported[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1: %2 new draws imported, %3 already in the history.");
inline constexpr char kRowsSkipped[] = QT_TRANSLATE_NOOP("Quorvane", "Rows not imported: %1.");
// %1 is the file, %2 the line number and %3 one of the row reasons further down, which is why
// those reasons start in lower case.
inline constexpr char kRowProblem[] = QT_TRANSLATE_NOOP("Quorvane", "%1, line %2: %3");
inline constexpr char kMoreRows[] = QT_TRANSLATE_NOOP("Quorvane", "... and %1 more.");
inline constexpr char kRepeatedRows[] =
    QT_TRANSLATE_NOOP("Quorvane", "Rows repeating an earlier row, skipped: %1.");
// %1: the database failure, in words
inline constexpr char kImportFailed[] = QT_TRANSLATE_NOOP("Quorvane", "%1 No draws were imported.");
// %2 is one of the file-refusal reasons below, each in lower case and without a final period.
inline constexpr char kFileRefused[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 cannot be imported: %2. Nothing was imported.");
inline constexpr char kFileUnreadable[] =
    QT_TRANSLATE_NOOP("Quorvane", "The file %1 cannot be read (%2). Nothing was imported.");
// %2 is the byte limit the file went over.
inline constexpr char kFileTooLarge[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "The file %1 is larger than %2 bytes, too large for a results file. Nothing was imported.");

// Why a results file is refused as a whole (after kFileRefused). Game names as results files
// write them; the "An" texts for a name read with "an" in English ("an All or Nothing").
inline constexpr char kNoRows[] = QT_TRANSLATE_NOOP("Quorvane", "the file holds no rows");
// %1: the file's game, %2: the game the player imports
inline constexpr char kOtherGameFile[] =
    QT_TRANSLATE_NOOP("Quorvane", "this is a %1 results file, not a %2 one");
// Chosen when the file's game, %1, reads with "an".
inline constexpr char kOtherGameFileAn[] =
    QT_TRANSLATE_NOOP("Quorvane", "this is an %1 results file, not a %2 one");
// Chosen when the game being imported, %2, reads with "an".
inline constexpr char kOtherGameFileNotAn[] =
    QT_TRANSLATE_NOOP("Quorvane", "this is a %1 results file, not an %2 one");
// %1 is the name that a row of the chosen game starts with.
inline constexpr char kNotResultsFile[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "this is not a Texas Lottery results file (no row starts with '%1' or another game's name)");

// Why a row of a results file is not imported (after kRowProblem)
// %1: the row's game, %2: the file's game
inline constexpr char kOtherGameRow[] = QT_TRANSLATE_NOOP("Quorvane", "a %1 row in a %2 file");
// Chosen when the row's game, %1, reads with "an".
inline constexpr char kOtherGameRowAn[] = QT_TRANSLATE_NOOP("Quorvane", "an %1 row in a %2 file");
// Chosen when the file's game, %2, reads with "an".
inline constexpr char kOtherGameRowInAn[] = QT_TRANSLATE_NOOP("Quorvane", "a %1 row in an %2 file");
inline constexpr char kNoGameName[] = QT_TRANSLATE_NOOP("Quorvane", "no game name");
inline constexpr char kNotAGameName[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is not a game name");  // %1: the text, quoted
// Singular form for a row of exactly one column; kTooFewForDate is the plural.
inline constexpr char kTooFewForDateOne[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 column, too few for a date");
inline constexpr char kTooFewForDate[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 columns, too few for a date");
inline constexpr char kNotARealDate[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is not a real date");  // %1: "'2/30/2019'"
inline constexpr char kAfterToday[] = QT_TRANSLATE_NOOP("Quorvane", "%1 is after today");
// %1: game, %2: the row's date, %3: the game's first known draw
inline constexpr char kNoRulesKnown[] =
    QT_TRANSLATE_NOOP("Quorvane", "no %1 rules known for %2 (the first known draw is %3)");
// %1: columns found, %2: columns needed, %3: game, %4: date
inline constexpr char kTooFewColumns[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 columns, not the %2 a %3 row of %4 needs");
// Form of kTooFewColumns for a game name that reads with "an".
inline constexpr char kTooFewColumnsAn[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 columns, not the %2 an %3 row of %4 needs");
// %1: kListLast of the draw times, %2: game
inline constexpr char kNoDrawTime[] = QT_TRANSLATE_NOOP("Quorvane", "no draw time (%1) after '%2'");
inline constexpr char kNotADrawTime[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is not a draw time (%2)");  // %1: the text, quoted
// A ball's or multiplier's name before what is wrong with its column ("Powerball 27 is
// outside 1-26")
inline constexpr char kColumnSays[] = QT_TRANSLATE_NOOP("Quorvane", "%1 %2");
// Stands in a reason for a column value too long to be read as a number.
inline constexpr char kTenDigitsOrMore[] =
    QT_TRANSLATE_NOOP("Quorvane", "a number of ten digits or more");
// %1: multiplier name, %2: value, %3: date
inline constexpr char kMultiplierNotDrawn[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 %2, but no %1 was drawn on %3");
// %4: the values drawn then, "2, 3, 4 or 5"
inline constexpr char kNotDrawnMultiplier[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 %2 is not one drawn on %3 (%4)");
// %1: date and draw time, %2: line of the first
inline constexpr char kSecondDraw[] =
    QT_TRANSLATE_NOOP("Quorvane", "a second, different draw for %1 (the first is on line %2)");

// Imports off the window's thread and changed draws
inline constexpr char kImportCancelled[] =
    QT_TRANSLATE_NOOP("Quorvane", "The import was cancelled. Nothing was imported.");
// %1 file, %2 bytes so far, %3 bytes in all
inline constexpr char kImportingProgress[] =
    QT_TRANSLATE_NOOP("Quorvane", "Importing %1: %2 of %3 bytes");
// Progress name used when several files are imported at once; a single file shows its own file
// name instead.
inline constexpr char kImportingName[] = QT_TRANSLATE_NOOP("Quorvane", "the %1 results");
// Passed, together with the status line, to every wait for the database job.
inline constexpr char kWaitingForDatabase[] =
    QT_TRANSLATE_NOOP("Quorvane", "Waiting for the database...");
// %1 replaced, %2 kept
inline constexpr char kChangedCounts[] =
    QT_TRANSLATE_NOOP("Quorvane", "Changed draws: %1 replaced, %2 kept as they were.");
// %1 game, %2 count
inline constexpr char kChangedQuestion[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1: %2 draws in the file differ from the draws stored for the same date. The lottery's "
    "file is usually right. Replace the stored draws with the file's?");
// %1 draw (date and time), %2 stored version, %3 file, %4 line, %5 the file's version
inline constexpr char kChangedQuestionOne[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1: a draw in the file differs from the draw stored for the same date. The lottery's file "
    "is usually right. Replace the stored draw with the file's?");
inline constexpr char kChangedDraw[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1: stored %2; %3, line %4: %5");
// Same English text as kMoreRows, but kept as its own translation entry.
inline constexpr char kChangedMore[] = QT_TRANSLATE_NOOP("Quorvane", "... and %1 more.");
// Both this part and kMultiplierPart are appended after other text, hence their leading spaces.
inline constexpr char kExtraBallPart[] = QT_TRANSLATE_NOOP("Quorvane", " %1 %2");
inline constexpr char kMultiplierPart[] = QT_TRANSLATE_NOOP("Quorvane", " (multiplier %1)");
// Singular form, with its count written out and only the game as %1. The plural puts the count in
// %1 and the game in %2. UpdateWaitingChanges picks between them by the count.
inline constexpr char kWaitingChangeOne[] = QT_TRANSLATE_NOOP(
    "Quorvane", "1 changed draw of %1 found by the automatic update waits for your answer.");
inline constexpr char kWaitingChanges[] = QT_TRANSLATE_NOOP(
    "Quorvane", "%1 changed draws of %2 found by the automatic update wait for your answer.");
// The button's accessible name is kReviewChangesName, which has no dots and no access key.
inline constexpr char kReviewChanges[] = QT_TRANSLATE_NOOP("Quorvane", "Review &Changed Draws...");
inline constexpr char kReviewChangesName[] = QT_TRANSLATE_NOOP("Quorvane", "Review changed draws");

// Get Latest Results: every game in turn
inline constexpr char kGetLatest[] = QT_TRANSLATE_NOOP("Quorvane", "Get Latest &Results");
// Same English text as kGetLatest, but a separate translation entry.
inline constexpr char kGetLatestMenu[] = QT_TRANSLATE_NOOP("Quorvane", "Get Latest &Results");
// The checkbox's state is written to the settings file as soon as it changes, and it is read again
// at the next start-up.
inline constexpr char kAutoUpdate[] =
    QT_TRANSLATE_NOOP("Quorvane", "&Update overdue games after start-up");
// Caption of the summary box, which is shown only when the player asked for the latest results.
inline constexpr char kLatestTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Latest results");
inline constexpr char kLatestIntro[] =
    QT_TRANSLATE_NOOP("Quorvane", "Latest results of every game:");
// %1 game, %2 new, %3 changed
inline constexpr char kLatestGame[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1: %2 new draws, %3 changed.");
// Used by an unattended update when changed draws were stored to wait for an answer; kLatestGame
// is used otherwise.
inline constexpr char kLatestGameWaiting[] = QT_TRANSLATE_NOOP(
    "Quorvane", "%1: %2 new draws, %3 changed (waiting for your answer in Draw History).");
// %2 holds a full sentence, such as a download cause, the no-address text or an import report,
// placed after "failed.".
inline constexpr char kLatestFailed[] = QT_TRANSLATE_NOOP("Quorvane", "%1: failed. %2");
// %1 is kProgressName filled with the game, %2 the game's place in the run and %3 the number of
// games, as in "... results (2 of 5)".
inline constexpr char kLatestProgress[] = QT_TRANSLATE_NOOP("Quorvane", "%1 (%2 of %3)");

// Downloads; %1 address
inline constexpr char kProgressName[] = QT_TRANSLATE_NOOP("Quorvane", "%1 results");
// %1 is the game and %2 the settings key that should hold its address, spelled as the settings
// file spells it.
inline constexpr char kNoAddress[] = QT_TRANSLATE_NOOP(
    "Quorvane", "No results-file address is set for %1 (setting %2). Nothing was downloaded.");
// %2 is one of the kCause texts, each a lower-case clause ending in a period, so the sentence
// reads on into "Nothing was imported.".
inline constexpr char kDownloadFailed[] = QT_TRANSLATE_NOOP(
    "Quorvane", "The results file %1 could not be downloaded: %2 Nothing was imported.");
// Shown with an information icon rather than a warning, since the player chose to cancel.
inline constexpr char kDownloadCancelled[] =
    QT_TRANSLATE_NOOP("Quorvane", "The download was cancelled. Nothing was imported.");
inline constexpr char kCauseNotHttps[] =
    QT_TRANSLATE_NOOP("Quorvane", "the address is not a secure https:// address.");
inline constexpr char kCauseCannotConnect[] =
    QT_TRANSLATE_NOOP("Quorvane", "the server cannot be reached (%1).");
inline constexpr char kCauseTimedOut[] =
    QT_TRANSLATE_NOOP("Quorvane", "the server did not answer in time or the transfer stalled.");
inline constexpr char kCauseCertificate[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "the server's certificate could not be verified, so the connection is not trusted (%1).");
inline constexpr char kCauseSecureChannel[] =
    QT_TRANSLATE_NOOP("Quorvane", "no secure connection could be made (%1).");
// %1 is the error status the server answered with.
inline constexpr char kCauseHttp[] =
    QT_TRANSLATE_NOOP("Quorvane", "the server answered with error %1.");
inline constexpr char kCauseTooLarge[] =
    QT_TRANSLATE_NOOP("Quorvane", "the file is larger than %1 bytes.");
inline constexpr char kCauseBroken[] =
    QT_TRANSLATE_NOOP("Quorvane", "the transfer broke off (%1).");
inline constexpr char kCauseLocalWrite[] =
    QT_TRANSLATE_NOOP("Quorvane", "the file could not be saved in %1 (%2).");
inline constexpr char kCauseOther[] = QT_TRANSLATE_NOOP("Quorvane", "the transfer failed (%1).");
// %1 key, %2 the value written, %3 the default used instead
inline constexpr char kSettingIgnored[] = QT_TRANSLATE_NOOP(
    "Quorvane", "The setting %1=%2 is not valid and was ignored; the default %3 was used.");
// %1 the file, %2 why
inline constexpr char kCauseCaFile[] = QT_TRANSLATE_NOOP(
    "Quorvane", "the certificate file %1 (setting HistoryCaFile) cannot be read (%2).");

}  // namespace quorvane::ui::history_texts
