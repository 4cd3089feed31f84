// Gives the local player its heads-up display, with every window that belongs to it.
#pragma once

namespace morvane {

class World;

// After ComposeWorldViews, whose ClientPlayer it builds on.
void ComposeHud(World& world);

}  // namespace morvane
