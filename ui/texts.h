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
inline constexpr char kTitleNotice[] =
    "Copyright \u00a9 2023. All rights reserved.";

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

}  // namespace quorvane::ui::texts
