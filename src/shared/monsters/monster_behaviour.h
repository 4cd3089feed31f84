// A monster's own way of attacking, in place of the plain blow, and the moves that such attacks are put together from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/properties.h"

namespace morvane {

class GameEntity;
class Monster;
class Player;

class MonsterBehaviour {
 public:
  explicit MonsterBehaviour(Monster& monster) : _monster(monster) {}
  virtual ~MonsterBehaviour() = default;

  // The name of the effect that clients fly for RpcSpawnCustomBehaviourProjectile.
  virtual std::string_view GetCustomAnimation() const { return ""; }
  // One attack turn. The time of the next one has been set already.
  virtual void UseCustomAttackTarget(Player& target) = 0;
  virtual float GetProjectileSpeed() const;
  // True when a skill took the place of this frame's chase.
  virtual bool TryPreChaseBehaviour(GameEntity& /*chaseTarget*/) { return false; }

 protected:
  using Players = std::vector<Player*>;

  void SimpleProjectileCustomAttackTarget(Player& target);
  void ThrowFireBall(Player& target);

  // Shows a cast bar and puts off the next attack; at the end it announces the skill and acts, unless it has died.
  void SkillWithCast(const std::string& skillName, float castTime, std::function<void()> action);
  // The same for a skill that follows its target: it comes to nothing when the target has left the world or the region.
  void SkillWithCast(const std::string& skillName, float castTime, Player& target, std::function<void(Player&)> action);

  bool Chance(int times, int outOf = 100) const;
  Player& OneOf(const Players& players) const;
  bool IsPathClear(Vec2 start, Vec2 target) const;
  float FlightTime(Vec2 from, Vec2 to) const;

  Players PlayersAround(Vec2 centre, float radius) const;
  // Nearest to the start first.
  Players PlayersAlong(Vec2 start, Vec2 end) const;
  // Those of them with no wall between them and the point.
  Players InSightOf(Vec2 point, Players players) const;
  // Those of them that the monster sees, at most a step beyond its reach.
  Players InFiringRange(Players players) const;

  void Announce(const std::string& text);
  void PlayEffect(const std::string& name, Vec2 position, float angle = 0);
  void HitAll(const Players& players, float delay, float factor = 1);
  // Throws an effect a fixed distance towards a point and hits everyone on its way as it passes them.
  void ThrowThrough(const std::string& effect, Vec2 towards);

  Monster& _monster;

 private:
  void Cast(const std::string& skillName, float castTime, std::function<void()> finish);
};

// The one that the values name under "behaviour", or none.
std::unique_ptr<MonsterBehaviour> MakeMonsterBehaviour(Monster& monster, const Properties& values);

}  // namespace morvane
