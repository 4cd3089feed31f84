// Gives the town's figures their quest marks, and its guides, boards and waystones their windows.
#pragma once

namespace morvane {

class World;

void ComposeTown(World& world);

}  // namespace morvane
