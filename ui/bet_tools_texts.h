#pragma once

#include <QtGlobal>

// The texts of the tools below a game's bets: the wheel facts line and window, checking the
// bets against a draw, printing, exporting and copying them.

namespace quorvane::ui::texts {

// The strip below the bets frame
inline constexpr char kBetToolsName[] = QT_TRANSLATE_NOOP("Quorvane", "Wheel facts and bet tools");
inline constexpr char kWheelFactsCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Wheel &Facts");
inline constexpr char kCheckBetsCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Check Bets");
inline constexpr char kSavePlayCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Save Play");
inline constexpr char kExportBetsCaption[] = QT_TRANSLATE_NOOP("Quorvane", "E&xport...");
inline constexpr char kCopyBetsCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Cop&y");
inline constexpr char kFactsCounting[] =
    QT_TRANSLATE_NOOP("Quorvane", "Counting the wheel facts of the bets shown...");
// Shown after the facts line when the bets are the game's shipped wheel and a smaller wheel
// has a guarantee table at least as good. %1: its bets, %2: kMatchPhrase or kMatchPhraseAn,
// %3: its chance in one draw, as the facts line gives it.
inline constexpr char kSmallerWheelSentence[] =
    QT_TRANSLATE_NOOP("Quorvane", "The same guarantee needs %1 bets (chance of %2: %3).");
// %1: the game's lowest winning match
inline constexpr char kMatchPhrase[] = QT_TRANSLATE_NOOP("Quorvane", "a %1+ match");
inline constexpr char kMatchPhraseAn[] =
    QT_TRANSLATE_NOOP("Quorvane", "an %1+ match");  // 8, 11, 18
// The Wheel Designer's Back-test: "&Back-test", as a saved play has it, would take Build's key.
inline constexpr char kDesignerBackTestCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Bac&k-test");
inline constexpr char kSmallerWheelCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Smaller &Wheel...");
// The Wheel Designer's result line for the smaller wheel opened from a game window.
inline constexpr char kSmallerWheelOrigin[] = QT_TRANSLATE_NOOP(
    "Quorvane", "From the table of best wheels shipped with the program; proven again here.");

// Wheel facts window
inline constexpr char kFactsWindowTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "Wheel Facts: %1");  // %1: the game's name
inline constexpr char kFactsIntro[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "What the bets shown guarantee and what they are worth for one draw, counted exactly over "
    "every possible draw, beside as many random Quick Pick bets. No figure here predicts a draw.");
inline constexpr char kCloseCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Close");

// Check bets window
inline constexpr char kCheckWindowTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "Check Bets: %1");  // %1: the game's name
inline constexpr char kCheckIntro[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "Type the numbers drawn, one per box, or paste the whole draw into the line below, which is "
    "read instead of the boxes when it holds anything (\"3-14-22-35-41-50\", \"3 14 22 35 41 "
    "50\" and \"3, 14, 22, ...\" are all read; the extra ball comes last).");
inline constexpr char kDrawnNumberCaption[] =
    QT_TRANSLATE_NOOP("Quorvane", "Number %1");  // %1: 1, 2, ...
inline constexpr char kDrawLineCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Paste the draw:");
inline constexpr char kCheckCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Check");
inline constexpr char kClearCheckCaption[] = QT_TRANSLATE_NOOP("Quorvane", "C&lear");
inline constexpr char kCloseCheckCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Cl&ose");
inline constexpr char kResultsCaption[] =
    QT_TRANSLATE_NOOP("Quorvane", "Bets that won or could not be read:");
inline constexpr char kTotalsCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Totals:");
inline constexpr char kBetColumn[] = QT_TRANSLATE_NOOP("Quorvane", "Bet");
inline constexpr char kNumbersColumn[] = QT_TRANSLATE_NOOP("Quorvane", "Numbers");
inline constexpr char kResultColumn[] = QT_TRANSLATE_NOOP("Quorvane", "Result");
inline constexpr char kMultiplierColumn[] = QT_TRANSLATE_NOOP("Quorvane", "Multiplier (type it)");
inline constexpr char kDrawProblem[] =
    QT_TRANSLATE_NOOP("Quorvane", "The draw cannot be checked: %1.");  // %1: the problem
inline constexpr char kPlayProblem[] =
    QT_TRANSLATE_NOOP("Quorvane", "The bets cannot be checked: %1.");
inline constexpr char kMultiplierProblem[] =
    QT_TRANSLATE_NOOP("Quorvane", "Bet #%1's multiplier: %2.");
inline constexpr char kCheckedAgainst[] =
    QT_TRANSLATE_NOOP("Quorvane", "Checked against the draw %1.");
inline constexpr char kNoWinners[] =
    QT_TRANSLATE_NOOP("Quorvane", "No bet won a prize in this draw.");
inline constexpr char kBetsChanged[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "The bets changed after the check, so its result was cleared. Press Check to check them "
    "again.");

// Printing the bets list
inline constexpr char kNoDefaultPrinter[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "No default printer is set up on this computer, so the bets list cannot be printed.\n\n"
    "Do you want to save the bets list as a PDF file instead?");
inline constexpr char kPrinterFailed[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "The bets list could not be printed on the printer \"%1\".\n\n"
    "Please check that the printer is switched on, connected and accepting print jobs, and "
    "try again.");
inline constexpr char kPdfFailed[] =
    QT_TRANSLATE_NOOP("Quorvane", "The bets list could not be saved as the PDF file \"%1\".");
inline constexpr char kSavePdfTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Save Bets List as PDF");
inline constexpr char kSavePdfFilter[] = QT_TRANSLATE_NOOP("Quorvane", "PDF files (*.pdf)");
inline constexpr char kSavePdfSuffix[] = QT_TRANSLATE_NOOP("Quorvane", " Bets List.pdf");

// Exporting the bets
inline constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Export Bets");
inline constexpr char kExportCsvFilter[] = QT_TRANSLATE_NOOP("Quorvane", "CSV files (*.csv)");
inline constexpr char kExportPdfFilter[] = QT_TRANSLATE_NOOP("Quorvane", "PDF files (*.pdf)");
inline constexpr char kExportSuffix[] =
    QT_TRANSLATE_NOOP("Quorvane", " Bets");  // after the game's name: "Powerball Bets.csv"
// %1: the file's path, %2: the reason.
inline constexpr char kExportFailed[] =
    QT_TRANSLATE_NOOP("Quorvane", "The bets could not be exported to the file \"%1\": %2.");
inline constexpr char kReasonExportPdfNotMade[] =
    QT_TRANSLATE_NOOP("Quorvane", "the PDF document could not be made");
// %1: the file's path, the chosen name with its ending added.
inline constexpr char kExportReplaceQuestion[] =
    QT_TRANSLATE_NOOP("Quorvane", "The file \"%1\" already exists. Do you want to replace it?");

}  // namespace quorvane::ui::texts
