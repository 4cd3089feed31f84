// Takes in experience, and raises the character's level and its weapon professions.
#pragma once

#include <cstdint>

#include "server/player/player_component.h"
#include "shared/model/item_types.h"

namespace morvane {

class PlayerExperience : public PlayerComponent {
 public:
  explicit PlayerExperience(Player& player);

  // A share of what the present level spans, though never below its beginning.
  void ServerLoseExperience(float share);

  // What a profession of this level keeps of a gain: everything at first, a tenth in the end.
  static double DecreaseProfessionExperience(int professionLevel, double experience);

 private:
  void ServerAddExperience(int64_t value);
  void LevelUp();
  void ShareWithProfessions(int64_t gain);
  void Train(WeaponType weaponType, double share);
};

}  // namespace morvane
