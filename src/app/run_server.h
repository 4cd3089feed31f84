// The dedicated server, from its first log line to its last save.
#pragma once

#include "app/launch.h"

namespace morvane {

// False when the server failed to load.
bool RunServer(const Launch& launch);

}  // namespace morvane
