#include "update/update_check.h"

namespace quorvane::update {

void CheckForNewVersion() {}

}  // namespace quorvane::update
