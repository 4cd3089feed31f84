// Puts a client together: everything that a world needs to be the player's game or the administrator's panel.
#pragma once

namespace morvane {

class World;

// Called once, before the first scene is loaded and after the settings and DisplayOptions are filled in.
void ComposeClient(World& world);

}  // namespace morvane
