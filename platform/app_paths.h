#pragma once

#include <QString>

namespace quorvane::platform {

// The per-user application data folder: Linux $XDG_DATA_HOME/Quorvane (by default
// ~/.local/share/Quorvane), Windows %APPDATA%\Quorvane. Fixed on first use; the program
// never creates it.
QString DataFolder();
// Tests point the data folder elsewhere; an empty path goes back to the platform's folder.
void OverrideDataFolder(const QString& path);

// Where the program reads a shipped text (a how-to-play text, the help page): the player's own
// copy in DataFolder() when there is one (a dangling link counts, so its reader reports it),
// else the installed copy found through the XDG data folders ("quorvane/<fileName>" under
// $XDG_DATA_HOME, then each of $XDG_DATA_DIRS: /usr/local/share, /usr/share), else the path in
// DataFolder(), so that a missing file is reported where the player would put it. Nothing is
// copied or created.
QString LocateDataFile(const QString& fileName);

// The user's Downloads folder.
QString DownloadsFolder();

}  // namespace quorvane::platform
