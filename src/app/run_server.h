// The dedicated server, from its first log line to its last save.
#pragma once

#include "app/launch.h"

namespace morvane {

// False when the server failed to load.
bool RunServer(const Launch& launch);

// Composes the world as a server on the real network, by its ServerSettings.
void ComposeLiveServer(World& world);

}  // namespace morvane
