#pragma once

// Every user-facing text of the new-version check. Texts with %1, %2 are filled with
// QString::arg in one pass.

namespace quorvane::update::texts {

inline constexpr char kMostRecent[] =
    "You are currently running the most recent version of the software.";
inline constexpr char kNewVersionQuestion[] =
    "A new version is now available. Do you want to download now?";
inline constexpr char kDownloadTitle[] = "Download";
inline constexpr char kCompleteTitle[] = "Download Complete";
inline constexpr char kComplete[] =
    "The new version of the software was downloaded into the %1.\r\n\r\n"
    "You will need to quit this program to install this new version.";

// ReadVersionFile: path, then the system's description of the failure.
inline constexpr char kReadError[] = "Error reading version file: %1\r\nError: %2";
inline constexpr char kInputPastEnd[] = "Input past end of file";

// A fetch of the version file that failed; %1 is one of the causes below.
inline constexpr char kCheckFailed[] = "The check for a new version could not be completed: %1";
// A download of the installer that failed; %1 is one of the causes below.
inline constexpr char kDownloadFailed[] = "The new version could not be downloaded: %1";

inline constexpr char kCauseCannotConnect[] = "cannot connect to the update server %1.";
inline constexpr char kCauseLoginRefused[] =
    "the update server refused the login (user name or password).";
inline constexpr char kCauseFolderMissing[] = "the folder %1 was not found on the update server.";
inline constexpr char kCauseVersionFileMissing[] = "there is no version file on the update server.";
inline constexpr char kCauseInstallerMissing[] =
    "the installer %1 was not found on the update server.";
inline constexpr char kCauseTimedOut[] =
    "the connection to the update server timed out (no answer or a stalled transfer).";
inline constexpr char kCauseTlsUnavailable[] =
    "the update server does not offer the secure connection that the settings require.";
inline constexpr char kCauseTlsFailed[] =
    "the secure connection to the update server could not be established (%1).";
inline constexpr char kCauseTooLarge[] = "the file on the update server is larger than %1 bytes.";
inline constexpr char kCauseTransferBroken[] = "the transfer broke off (%1).";
inline constexpr char kCauseLocalWrite[] = "the file could not be saved in %1 (%2).";
inline constexpr char kCauseOther[] = "the transfer failed (%1).";
inline constexpr char kCauseDataFolderMissing[] = "the data folder %1 does not exist.";
inline constexpr char kCauseDownloadsMissing[] = "the Downloads folder %1 does not exist.";

inline constexpr char kDownloadCancelled[] =
    "The download of the new version was cancelled. Nothing was saved.";
inline constexpr char kInvalidInstallerName[] =
    "The update server named an invalid installer file. Nothing was downloaded.";

// The progress window of the installer download.
inline constexpr char kProgressTitle[] = "Download";
inline constexpr char kProgressBytes[] = "Downloading %1: %2 bytes received";
inline constexpr char kProgressBytesOfTotal[] = "Downloading %1: %2 of %3 bytes";
inline constexpr char kProgressCancel[] = "Cancel";

}  // namespace quorvane::update::texts
