// Where the server is put together.
#pragma once

namespace morvane {

class World;

// Teaches the world the server's object types and their components. Loading "ServerScene" then brings it up.
void ComposeServer(World& world);

}  // namespace morvane
