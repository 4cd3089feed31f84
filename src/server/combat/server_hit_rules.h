// Gives a server's world the rules by which hits land, which its monsters and skills call.
#pragma once

namespace morvane {

class World;

void InstallHitRules(World& world);

}  // namespace morvane
