// Gives the heads-up display its chat, party, guild and friend windows.
#pragma once

namespace morvane {

class CharacterUIController;

void AddSocialWindows(CharacterUIController& hud);

}  // namespace morvane
