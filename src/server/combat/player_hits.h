// A player's normal hit and the extra hits of passive skills, which both normal attacks and skills set off.
#pragma once

#include <cstdint>

#include "shared/entities/damage_type.h"
#include "shared/model/character_skill_type.h"

namespace morvane {

class GameEntity;
class Player;

// Seconds by which a passive skill's extra hit follows its cause.
inline constexpr float kPassiveHitDelay = 0.2f;

// Whether a passive whose value is a percentage fires. Nothing is drawn for a player without it.
bool RollPassive(const Player& player, CharacterSkillType passive, float chanceFactor = 1);
bool RollDoubleDamage(const Player& player);

// A Strengthening or Winging pet pays a point of life for each attack it helps.
void WearOutFightingPet(Player& player);

// One normal hit with its animation; a ranged one lands after its flight. The target may be none.
void ServerDamageEntity(Player& player, GameEntity* target, HitKind kind);

void ServerAttackAllAction(Player& player);
void ServerEnchantedAttackAction(Player& player, GameEntity& target);
void ServerDualWieldPowerAction(Player& player, GameEntity& target);
// For the hits of skills; a normal attack rolls it by itself.
void ServerDoubleDamageAction(Player& player, GameEntity& target, int32_t damage, DamageType damageType);

}  // namespace morvane
