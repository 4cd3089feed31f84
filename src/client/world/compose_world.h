// Gives a client the world on its screen: the looks of the shared objects, the effects and the local player's controls.
#pragma once

namespace morvane {

class World;

void ComposeWorldViews(World& world);

}  // namespace morvane
