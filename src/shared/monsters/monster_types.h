// Makes the monsters, the event objects and the loot bags known to a world; server and client both need them.
#pragma once

namespace morvane {

class World;

void RegisterMonsterTypes(World& world);

}  // namespace morvane
