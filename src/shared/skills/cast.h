// One use of a skill, and the words in which skills say where they reach and what the observers see.
#pragma once

#include <string>
#include <vector>

#include "shared/model/constants.h"
#include "shared/player/player.h"

namespace morvane {

using Entities = std::vector<GameEntity*>;

// A copy may be kept by the caster's own delayed actions, which end with the caster.
struct Cast {
  Player& caster;
  // Always there when the effect of a skill that needs a target begins.
  Handle<GameEntity> target;
  int level = 0;

  bool HasTarget() const { return target && !target->IsDestroyed(); }
  bool TargetCanBeAttacked() const { return HasTarget() && target->CanBeAttacked(); }

  Vec2 Origin() const { return caster.Position(); }
  float DistanceTo(Vec2 point) const { return Distance(Origin(), point); }
  // Seconds that something thrown by the caster takes to get there.
  float FlightTo(Vec2 point, float speed = BaseConstants::ProjectileSpeed) const { return DistanceTo(point) / speed; }
  // The point at that distance in the direction in which the caster looks.
  Vec2 Ahead(float distance) const { return Origin() + caster.LookDirection() * distance; }
  float AngleOf(Vec2 point) const;

  void FaceTarget() const { caster.SetLookDirection(*target); }
  void Face(Vec2 point) const { caster.SetLookDirection(Normalized(point - Origin())); }

  // Whom the caster may attack there. Walls shelter, and an entity is reached as soon as its body is.
  Entities EnemiesAround(Vec2 centre, float radius) const;
  Entities EnemiesAround(Vec2 centre, float radius, const GameEntity& except) const;
  Entities EnemiesOnLine(Vec2 start, Vec2 end) const;
  // Those within the radius who stand in the arc, in degrees, that opens from the caster towards `aim`.
  Entities EnemiesInCone(Vec2 aim, float radius, float arc) const;
  // The party's members within the range, the caster among them; without a party, the caster alone.
  std::vector<Player*> AlliesWithin(float range) const;

  // A whole number from 0 up to but excluding `sides`.
  int Roll(int sides) const;
  // From -limit to limit; the second on each axis.
  float Scatter(float limit) const;
  Vec2 ScatterAround(Vec2 centre, float limit) const;

  // What follows is only shown and heard. A speed of 0 is the usual one.
  void Play(const std::string& effect, Vec2 position, float angle = 0) const;
  void PlayLater(const std::string& effect, Vec2 position, float delay, float angle = 0) const;
  void PlayOn(const std::string& effect, const GameEntity& entity) const;
  void PlayOn(const std::string& effect, const GameEntity& entity, Vec2 shift) const;
  void Shoot(const std::string& effect, const GameEntity& entity, float delay = 0, float speed = 0) const;
  void ShootFrom(const std::string& effect, Vec2 start, const GameEntity& entity, float delay, float speed = 0) const;
  void ShootAt(const std::string& effect, Vec2 point, float delay = 0, float speed = 0) const;
  // The caster's normal attack animation, if the target is still there.
  void SwingAtTarget() const;
  void Sound(const std::string& clip, float volume = 0.5f) const { caster.RpcPlayAudioClip(clip, volume); }

  // Draws a monster's attention to the caster; any other entity takes no notice.
  void Taunt(GameEntity& entity) const;
  // Debuffs that start now. The second hurts once a second after `quietFor` seconds, in the caster's name.
  DebuffModel Hindrance(DebuffType type, float duration, int value) const;
  DebuffModel Wound(DebuffType type, float duration, int damage, float quietFor) const;
};

Vec2 PositionInCircumference(Vec2 centre, float radius, float degrees);
// Equal distances keep their order.
Entities NearestFirst(Entities entities, Vec2 point);
Entities FirstOf(Entities entities, int count);

}  // namespace morvane
