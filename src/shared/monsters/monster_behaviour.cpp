/*
 * Splits a monster's attack into what clients see and what the server deals: an RPC starts the
 * effect, and Monster::DamageTarget gets the damage with a delay, often the effect's flight time.
 * Skills with a cast bar pass through Cast(), which holds their action back until the cast time is
 * over. The area helpers collect players from the physics world, and the filters narrow such a
 * list by distance and by sight. The monster's attack turn comes first and has already set the
 * next attack time, which a cast then pushes further back.
 */
#include "shared/monsters/monster_behaviour.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "shared/model/constants.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr float kThrowDistance = 6;

void AddPlayerOf(const Collider* collider, std::vector<Player*>& players) {
  if (auto* player = collider ? dynamic_cast<Player*>(&collider->Object()) : nullptr) players.push_back(player);
}

}  // namespace

// Flight delays are worked out from this speed too, so an override changes when the damage lands
// as well as how fast the effect is sent.
float MonsterBehaviour::GetProjectileSpeed() const { return BaseConstants::ProjectileSpeed; }

// The effect and the delay use the same speed, so the hit is timed for the effect's arrival: 6
// units at a speed of 12 give half a second. The distance is taken at the throw and is not
// measured again if the target walks on.
void MonsterBehaviour::SimpleProjectileCustomAttackTarget(Player& target) {
  _monster.SetLookDirection(target);
  _monster.RpcSpawnCustomBehaviourProjectile(target.GetNetId(), GetProjectileSpeed());
  _monster.DamageTarget(target, FlightTime(_monster.Position(), target.Position()), 1);
}

// This RPC carries no speed, yet the delay still comes from GetProjectileSpeed().
void MonsterBehaviour::ThrowFireBall(Player& target) {
  _monster.RpcSpawnCustomProjctileAnimation("FireBallAnimation", target.GetNetId());
  _monster.DamageTarget(target, FlightTime(_monster.Position(), target.Position()), 1);
}

void MonsterBehaviour::Cast(const std::string& skillName, float castTime, std::function<void()> finish) {
  _monster.ServerSetCasting(skillName, castTime);
  // Adds to the time the attack turn has set. With 2 seconds between attacks and a cast of 1.5,
  // the next attack comes 3.5 seconds after this one began.
  _monster.ServerDelayNextAttack(castTime);
  _monster.ActionWithDelay(
      [this, finish = std::move(finish)] {
        if (!_monster.IsDead()) finish();
      },
      castTime);
}

void MonsterBehaviour::SkillWithCast(const std::string& skillName, float castTime, std::function<void()> action) {
  Cast(skillName, castTime, [this, skillName, action = std::move(action)] {
    Announce(skillName);
    action();
  });
}

void MonsterBehaviour::SkillWithCast(const std::string& skillName, float castTime, Player& target,
                                     std::function<void(Player&)> action) {
  // The target is kept as an id and a region, not as a reference, because the player may be gone
  // before the cast ends.
  Cast(skillName, castTime,
       [this, skillName, action = std::move(action), id = target.GetNetId(), region = target.Region()] {
         // Looked up again at the end of the cast; a skill that fails here is not announced
         // either.
         auto* player = FindSpawned<Player>(_monster.GetWorld(), id);
         if (!player || player->Region() != region) return;
         Announce(skillName);
         action(*player);
       });
}

bool MonsterBehaviour::Chance(int times, int outOf) const { return _monster.GetRandom().Chance(times, outOf); }

// The list must not be empty, since there has to be a player to refer to.
Player& MonsterBehaviour::OneOf(const Players& players) const { return *_monster.GetRandom().Pick(players); }

bool MonsterBehaviour::IsPathClear(Vec2 start, Vec2 target) const { return _monster.IsLineClear(start, target); }

float MonsterBehaviour::FlightTime(Vec2 from, Vec2 to) const { return Distance(from, to) / GetProjectileSpeed(); }

// Walls are not considered here; pass the result through InSightOf() where they should count.
MonsterBehaviour::Players MonsterBehaviour::PlayersAround(Vec2 centre, float radius) const {
  Players players;
  for (const Collider* body : _monster.GetWorld().GetPhysics().OverlapCircle(centre, radius, Layer::Player)) {
    AddPlayerOf(body, players);
  }
  return players;
}

MonsterBehaviour::Players MonsterBehaviour::PlayersAlong(Vec2 start, Vec2 end) const {
  Players players;
  for (const SegmentHit& hit : _monster.GetWorld().GetPhysics().CastSegment(start, end, Layer::Player)) {
    AddPlayerOf(hit.collider, players);
  }
  return players;
}

MonsterBehaviour::Players MonsterBehaviour::InSightOf(Vec2 point, Players players) const {
  std::erase_if(players, [&](const Player* player) { return !IsPathClear(point, player->Position()); });
  return players;
}

MonsterBehaviour::Players MonsterBehaviour::InFiringRange(Players players) const {
  const Vec2 here = _monster.Position();
  // Distance goes first, so that lines of sight are tested only for players near enough. With a
  // range of 5, a player 6 units away still stays in.
  std::erase_if(players,
                [&](const Player* player) { return Distance(here, player->Position()) > _monster.Range() + 1; });
  return InSightOf(here, std::move(players));
}

void MonsterBehaviour::Announce(const std::string& text) {
  _monster.RpcShowInstaPopupMessage(text, FloatingValueType::Skill);
}

void MonsterBehaviour::PlayEffect(const std::string& name, Vec2 position, float angle) {
  _monster.RpcPlaySkillAnimation(Vec3(position, 0), angle, name);
}

void MonsterBehaviour::HitAll(const Players& players, float delay, float factor) {
  for (Player* player : players) _monster.DamageTarget(*player, delay, factor);
}

// The direction is normalized, so the effect flies 6 units however near the point is: from (0, 0)
// towards (3, 4) it ends at (3.6, 4.8). Those hit are chosen at the moment of the throw, each with
// a delay for their own distance. Walls spare the players behind them but do not shorten the
// flight.
void MonsterBehaviour::ThrowThrough(const std::string& effect, Vec2 towards) {
  const Vec2 start = _monster.Position();
  const Vec2 end = start + Normalized(towards - start) * kThrowDistance;
  _monster.RpcSpawnProjectileWithTargetPosition(effect, end, 0, GetProjectileSpeed());
  for (Player* player : InSightOf(start, PlayersAlong(start, end))) {
    _monster.DamageTarget(*player, FlightTime(start, player->Position()), 1);
  }
}

}  // namespace morvane
