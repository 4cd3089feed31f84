// Connects the figures and the chest of the timed events to their windows.
#pragma once

namespace morvane {

class World;

// After the world's views, which give the chest and the archangel their click targets.
void ComposeEvents(World& world);

}  // namespace morvane
