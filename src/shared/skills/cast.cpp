/*
 * Answers a skill's questions about who stands where around the caster, and forwards what
 * observers see to the caster's remote calls. The searches return plain lists that a skill narrows
 * or orders before handing them to its hits. The effect methods change no game state; the debuff
 * builders only fill in a model, which the skill itself must add to an entity.
 */
#include "shared/skills/cast.h"

#include <algorithm>

#include "platform/core/random.h"
#include "shared/combat/target_search.h"
#include "shared/entities/geometry.h"
#include "shared/model/numbers.h"
#include "shared/monsters/monster.h"

namespace morvane {

float Cast::AngleOf(Vec2 point) const { return AngleTo({0, 0}, Normalized(point - Origin())); }

Entities Cast::EnemiesAround(Vec2 centre, float radius) const { return GetCircleAttackTargets(caster, centre, radius); }

Entities Cast::EnemiesAround(Vec2 centre, float radius, const GameEntity& except) const {
  Entities enemies = EnemiesAround(centre, radius);
  // Compares addresses, so the list stays as it is when the exception was not in the circle.
  std::erase(enemies, &except);
  return enemies;
}

Entities Cast::EnemiesOnLine(Vec2 start, Vec2 end) const { return GetLineAttackTargets(caster, start, end); }

// Takes the circle first, so its rules on walls and attackable enemies hold here too, and then
// drops those outside the arc. The angle is measured to an enemy's position, not to the edge of
// its body.
Entities Cast::EnemiesInCone(Vec2 aim, float radius, float arc) const {
  Entities enemies = EnemiesAround(Origin(), radius);
  std::erase_if(enemies, [&](const GameEntity* enemy) {
    return !CheckIfIsInAngle(AngleTo(Origin(), enemy->Position()), AngleOf(aim), arc);
  });
  return enemies;
}

std::vector<Player*> Cast::AlliesWithin(float range) const {
  if (!caster.InParty()) return {&caster};
  std::vector<Player*> allies = Player::OnlinePlayers(caster.GetWorld()).PartyOf(caster);
  // A member standing exactly at the range stays, since only greater distances are dropped.
  std::erase_if(allies, [&](const Player* ally) { return DistanceTo(ally->Position()) > range; });
  return allies;
}

int Cast::Roll(int sides) const { return caster.GetRandom().Range(0, sides); }

float Cast::Scatter(float limit) const { return caster.GetRandom().Range(-limit, limit); }

// Each axis gets its own draw, so the points fill a square and not a circle: with a limit of 0.5 a
// corner lies about 0.71 from the centre.
Vec2 Cast::ScatterAround(Vec2 centre, float limit) const { return centre + Vec2{Scatter(limit), Scatter(limit)}; }

void Cast::Play(const std::string& effect, Vec2 position, float angle) const {
  caster.RpcPlaySkillAnimation(Vec3(position, 0), angle, effect);
}

void Cast::PlayLater(const std::string& effect, Vec2 position, float delay, float angle) const {
  caster.RpcPlaySkillAnimationWithDelay(Vec3(position, 0), angle, effect, delay);
}

void Cast::PlayOn(const std::string& effect, const GameEntity& entity) const {
  caster.RpcPlaySkillAnimationWithFollowTarget(entity.GetNetId(), 0, effect);
}

void Cast::PlayOn(const std::string& effect, const GameEntity& entity, Vec2 shift) const {
  caster.RpcPlaySkillAnimationWithFollowTargetWithShift(entity.GetNetId(), 0, effect, shift);
}

void Cast::Shoot(const std::string& effect, const GameEntity& entity, float delay, float speed) const {
  caster.RpcSpawnProjectile(entity.GetNetId(), effect, delay, speed);
}

void Cast::ShootFrom(const std::string& effect, Vec2 start, const GameEntity& entity, float delay, float speed) const {
  caster.RpcSpawnProjectileWithStartPosition(entity.GetNetId(), effect, start, delay, speed);
}

void Cast::ShootAt(const std::string& effect, Vec2 point, float delay, float speed) const {
  caster.RpcSpawnProjectileWithTargetPosition(effect, point, delay, speed);
}

void Cast::SwingAtTarget() const {
  if (HasTarget()) caster.RpcPlayAttackAnimationOnEntity(target->GetNetId());
}

// The cast yields null for anything but a monster, which makes the call do nothing.
void Cast::Taunt(GameEntity& entity) const {
  if (auto* monster = dynamic_cast<Monster*>(&entity)) monster->Taunt(caster.GetNetId());
}

// The start is read from the caster's network time at this call, so one model given to several
// enemies has the same start for all of them.
DebuffModel Cast::Hindrance(DebuffType type, float duration, int value) const {
  return {type, static_cast<float>(caster.NetworkTime()), duration, SaturatingCast<uint16_t>(value)};
}

DebuffModel Cast::Wound(DebuffType type, float duration, int damage, float quietFor) const {
  DebuffModel wound = Hindrance(type, duration, damage);
  wound.maker = caster.GetNetId();
  wound.delay = quietFor;
  return wound;
}

// At 0 degrees the point is centre + (radius, 0); other angles turn that arm around the centre.
Vec2 PositionInCircumference(Vec2 centre, float radius, float degrees) {
  return centre + Rotated({radius, 0}, degrees);
}

Entities NearestFirst(Entities entities, Vec2 point) {
  std::ranges::stable_sort(entities, {}, [&](const GameEntity* entity) { return Distance(point, entity->Position()); });
  return entities;
}

// Works on its own copy of the list. The count must not be negative, as it would become a huge
// size in `resize`. Five entities and a count of 2 leave the first two; a shorter list is returned
// whole.
Entities FirstOf(Entities entities, int count) {
  if (std::ssize(entities) > count) entities.resize(count);
  return entities;
}

}  // namespace morvane
