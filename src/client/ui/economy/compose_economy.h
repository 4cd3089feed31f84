// Adds the windows of goods and coins to the heads-up display, and lets the town's figures open them.
#pragma once

namespace morvane {

class CharacterUIController;

void AddEconomyWindows(CharacterUIController& hud);

}  // namespace morvane
