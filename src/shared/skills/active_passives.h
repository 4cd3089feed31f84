// Which of a player's passive skills are in force: the learned ones of the classes of both sets' weapons.
#pragma once

namespace morvane {

class Player;

// Fills the player's active passive values afresh. A weapon whose requirements are not met brings none.
void LoadPassiveSkill(Player& player);

}  // namespace morvane
