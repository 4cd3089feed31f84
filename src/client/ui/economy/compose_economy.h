// Brings in the windows of goods and coins.
#pragma once

namespace morvane {

class CharacterUIController;
class World;

// Lets the town's figures open theirs.
void ComposeEconomyWindows(World& world);
// Those of a trade, which belong to the heads-up display.
void AddEconomyWindows(CharacterUIController& hud);

}  // namespace morvane
