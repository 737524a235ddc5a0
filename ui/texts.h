#pragma once

// The program's user-facing texts that are not part of a game's record. Each window's
// section keeps its own texts together.

namespace quorvane::ui::texts {

// Everywhere
inline constexpr char kProgramTitle[] = "Quorvane";
inline constexpr char kProductName[] = "Texas Lottery Quorvane";
inline constexpr char kRunningVersion[] = "1.0";

// Title screen
inline constexpr char kTitleWrittenBy[] = "Written By:";
inline constexpr char kTitleVersion[] = "Version 1.0";
inline constexpr char kTitleNotice[] = "Copyright \u00a9 2023. All rights reserved.";

// Main window
inline constexpr char kSelectGameCaption[] = "Select The Game You Want to Play";
inline constexpr char kExitCaption[] = "&Exit";
inline constexpr char kMenuFile[] = "&File";
inline constexpr char kMenuSelectGame[] = "&Select game";
inline constexpr char kMenuHowToPlay[] = "&How To Play Texas Lottery Games";
inline constexpr char kMenuActions[] = "&Actions";
inline constexpr char kMenuLookForNewVersion[] = "&Look For New Version";
inline constexpr char kMenuLockScreen[] = "L&ock Screen";
inline constexpr char kMenuAbout[] = "About";
inline constexpr char kMenuHelp[] = "Help";

// About box
inline constexpr char kAboutCaptionPrefix[] = "About ";
inline constexpr char kAboutVersionPrefix[] = "Version  ";
inline constexpr char kAboutCreditPrefix[] = "Written by ";
inline constexpr char kAboutWarning[] =
    "Warning: this program is protected by copyright law. Copying or distributing it, or any "
    "part of it, without the author's permission is not allowed.";
inline constexpr char kAboutOk[] = "&OK";

// Game window
inline constexpr char kPickingFrameCaption[] = "Pick Your Numbers";
inline constexpr char kBetsFrameCaptionPrefix[] = "Your ";
inline constexpr char kBetsFrameCaptionSuffix[] = " Lottery Bets";
inline constexpr char kSelectNumberPrompt[] =
    "Please Select Your Most Favorite Number from this list to Pick your Lottery Numbers to Play";
inline constexpr char kLetMePickCaption[] = "&Let Me Pick";
inline constexpr char kQuickPickCaption[] = "&Quick Pick";
inline constexpr char kBackToMainCaption[] = "&Back to Main";
inline constexpr char kGameExitCaption[] = "&Exit";
inline constexpr char kPrintCaption[] = "&Print";

// Printing the bets list
inline constexpr char kNoDefaultPrinter[] =
    "No default printer is set up on this computer, so the bets list cannot be printed.\n\n"
    "Do you want to save the bets list as a PDF file instead?";
inline constexpr char kPrinterFailed[] =
    "The bets list could not be printed on the printer \"%1\".\n\n"
    "Please check that the printer is switched on, connected and accepting print jobs, and "
    "try again.";
inline constexpr char kPdfFailed[] = "The bets list could not be saved as the PDF file \"%1\".";
inline constexpr char kSavePdfTitle[] = "Save Bets List as PDF";
inline constexpr char kSavePdfFilter[] = "PDF files (*.pdf)";
inline constexpr char kSavePdfSuffix[] = " Bets List.pdf";

}  // namespace quorvane::ui::texts
