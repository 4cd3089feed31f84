// The two roles that open a window: the player's client and the administrator's panel.
#pragma once

#include "app/launch.h"

namespace morvane {

// False when the client failed to load.
bool RunClient(const Launch& launch);

}  // namespace morvane
