// Adds merchants, storage, trade, enchanting, crafting and the market to a server's world.
#pragma once

namespace morvane {

class World;

// After the players have been given their PlayerSession.
void ComposeEconomy(World& world);

}  // namespace morvane
