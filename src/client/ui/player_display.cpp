/*
 * Turns a player's state into the progress figures, the portrait and the set button that windows
 * share.
 */
#include "client/ui/player_display.h"

#include <fmt/format.h>

#include "shared/player/game_formula.h"
#include "shared/player/player.h"

namespace morvane {

// Experience is a running total, so the total at which the level began is taken off both figures.
// With ExperienceToLevel(4) at 1000 and ExperienceToLevel(5) at 1500, a level 5 player holding
// 1200 has gained 200 of a span of 500.
LevelProgress LevelProgress::Of(const Player& player) {
  const int64_t start = GameFormula::ExperienceToLevel(player.Level() - 1);
  return {player.Experience() - start, GameFormula::ExperienceToLevel(player.Level()) - start};
}

void DrawPortrait(const Image& portrait, const Player& player) {
  portrait.SetSprite(fmt::format("{}/{}", BaseConstants::PlayerSpritesPath, player.PlayerSpriteName()));
}

void DrawSetButton(const Button& button, const Player& player) {
  const EquipmentSet set = player.ActiveEquipmentSet();
  button.SetText(fmt::format("Set {}", static_cast<int>(set)));
  button.SetColor(set == EquipmentSet::Two ? BaseConstants::BaseBlueColor : BaseConstants::BaseRedColor);
}

}  // namespace morvane
