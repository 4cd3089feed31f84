/*
 * Adds awarded experience to the character, raises levels while the total reaches the next
 * threshold, and passes part of the gain on to the professions of the weapons in both sets. The
 * total is never reset by a level, so thresholds are compared with everything gained so far. The
 * professions work the same way, with their own thresholds and a gain that shrinks as they rise.
 */
#include "server/player/player_experience.h"

#include "server/social/player_guild.h"
#include "shared/model/numbers.h"
#include "shared/player/game_formula.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

constexpr int32_t kPointsPerLevel = 5;
constexpr double kExperiencePerProfessionPoint = 20;
// Single-precision values on purpose: widened, they decide how halves round.
constexpr double kActiveWeaponShare = 0.8f, kOtherWeaponShare = 0.2f;
constexpr int kFirstSlowedProfessionLevel = 6, kSlowestProfessionLevel = 64;

}  // namespace

PlayerExperience::PlayerExperience(Player& player) : PlayerComponent(player) {
  player.ExperienceAwarded.Connect(*this, &PlayerExperience::ServerAddExperience);
}

// A value of zero or less counts as 1. With a modifier of 0.5, an award of 100 gives 150, and the
// professions get their part of those 150.
void PlayerExperience::ServerAddExperience(int64_t value) {
  const int64_t gain =
      RoundToLong((1 + _player.Modifiers().experience) * static_cast<float>(std::max<int64_t>(value, 1)));
  PlayerWrites::Experience(_player) += gain;
  _player.RpcShowPopupMessage(fmt::format("{} experience", gain), FloatingValueType::Experience);
  while (_player.Experience() >= _player.ExperienceToLevel()) LevelUp();
  ShareWithProfessions(gain);
}

// If a level spans 1000 to 1500, a share of 0.1 costs 50. A player at 1020 drops to 1000 and not
// to 970, so no level is lost.
void PlayerExperience::ServerLoseExperience(float share) {
  const int64_t levelStart = _player.PreviousExperienceToLevel();
  const int64_t lostExperience = RoundToLong(share * static_cast<float>(_player.ExperienceToLevel() - levelStart));
  PlayerWrites::Experience(_player) = std::max(_player.Experience() - lostExperience, levelStart);
}

// Raises one level per call; the caller repeats it when a gain covers several. The level is
// written first, so the refill and the guild update come after the change.
void PlayerExperience::LevelUp() {
  PlayerWrites::Level(_player) += 1;
  _player.ServerRefillPools();
  PlayerWrites::Points(_player) += kPointsPerLevel;
  _player.RpcShowPopupMessage("Level UP!!!", FloatingValueType::LevelUp);
  _player.Get<PlayerGuild>().ServerUpdateLevel();
}

void PlayerExperience::ShareWithProfessions(int64_t gain) {
  // At least 1, however small the gain: 400 experience gives 20, and 10 gives 1 instead of 0.5.
  // Fractions are kept until Train rounds.
  const double whole = std::max(static_cast<double>(gain) / kExperiencePerProfessionPoint, 1.0);
  const WeaponType active = _player.ActiveWeapon().WeaponType();
  const bool isFirstSet = _player.ActiveEquipmentSet() == EquipmentSet::One;
  const WeaponType other = (isFirstSet ? _player.SubWeapon() : _player.Weapon()).WeaponType();

  // With 20 to share, two different weapon types get 16 and 4. An empty active hand or two weapons
  // of one type leave a single profession, which gets all 20. With no weapon in either set, Train
  // returns at once.
  if (active == WeaponType::None) {
    Train(other, whole);
  } else if (other == WeaponType::None || other == active) {
    Train(active, whole);
  } else {
    Train(active, kActiveWeaponShare * whole);
    Train(other, kOtherWeaponShare * whole);
  }
}

void PlayerExperience::Train(WeaponType weaponType, double share) {
  if (weaponType == WeaponType::None || !_player.Professions().Contains(weaponType.Id)) return;
  // A copy is changed and written back once at the end, after all levels and points of this gain
  // are counted.
  GameProfession profession = _player.Professions().At(weaponType.Id);
  profession.experience += RoundToLong(DecreaseProfessionExperience(profession.level, share));
  while (profession.experience >= GameFormula::ExperienceToLevelProfession(profession.level)) {
    _player.RpcShowPopupMessage(fmt::format("Profession {} level UP!!!", weaponType.Name), FloatingValueType::LevelUp);
    ++profession.level;
    ++profession.points;
  }
  PlayerWrites::Professions(_player).Set(weaponType.Id, profession);
}

double PlayerExperience::DecreaseProfessionExperience(int professionLevel, double experience) {
  if (professionLevel < kFirstSlowedProfessionLevel) return experience;
  if (professionLevel >= kSlowestProfessionLevel) return experience * 0.1;
  // Each level takes away 1.5 percent more: level 6 keeps 0.97, level 24 keeps 0.7 and level 63
  // keeps 0.115. At level 64 the line would reach the 0.1 that the case above then holds constant.
  return experience * (1 + static_cast<float>(professionLevel - 4) * -1.5f / 100);
}

}  // namespace morvane
