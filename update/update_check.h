#pragma once

namespace quorvane::update {

// Actions > Look For New Version: fetches the server's version file, compares it with the
// running version, and on the user's word downloads the installer and ends the program.
void CheckForNewVersion();

}  // namespace quorvane::update
