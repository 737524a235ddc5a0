#pragma once

namespace quorvane::update {

// Actions > Look For New Version: fetches the server's version file, compares it with the
// running version, and on the user's word downloads the installer and ends the program.
// Each run reads the settings afresh (ReadUpdateSettings, made into a configuration by
// MakeUpdateConfig), the password from CurrentPasswordStore(), and uses platform::DataFolder() and
// platform::DownloadsFolder(); tests point these elsewhere (settings file and user-dirs.dirs under
// XDG_CONFIG_HOME, OverrideDataFolder, OverridePasswordStore). It first removes temporary files
// that killed runs left in both folders (PendingFile::RemoveStale). The transfers run on a
// worker thread while window events are processed; a progress window with Cancel appears once
// the check has run a second. An existing file in the Downloads folder is replaced only when the
// user says so. Every failure is reported in a message box and the program goes on. A call
// while a check runs returns at once.
void CheckForNewVersion();

}  // namespace quorvane::update
