// The bosses that fight with teeth, hooves and blades. The numbers of a hit are its delay in seconds and its damage
// factor.
#include <algorithm>

#include "platform/core/world.h"
#include "shared/entities/geometry.h"
#include "shared/model/numbers.h"
#include "shared/monsters/boss_behaviours.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {

void CerberBehaviour::UseCustomAttackTarget(Player& target) {
  constexpr float kBiteRadius = 1.5f, kFireRadius = 4.5f;
  // The circle lies around the target, but sight is judged from the monster, so a player behind a
  // wall does not count towards the huddle.
  const Players huddle = InSightOf(_monster.Position(), PlayersAround(target.Position(), kBiteRadius));
  if (huddle.size() >= 2 && Chance(60)) {
    Announce("Triple bite");
    for (Player* player : huddle) _monster.ServerNormalAttack(*player);
    return;
  }

  const Players players = InFiringRange(PlayersAround(target.Position(), kFireRadius));
  if (players.empty()) return Announce("Fire Ball");
  // Drawn once for the whole turn, so the players get either all meteors or all fire balls, as
  // announced.
  const bool meteors = Chance(50);
  Announce(meteors ? "Meteors" : "Fire Balls");
  for (Player* player : players) meteors ? DropMeteor(*player) : ThrowFireBall(*player);
}

// The meteor starts 2.5 above the player and up to 1.1 to the side. Straight above, it needs 2.5 /
// 10 = 0.25 seconds after its delay of 0.3, so the damage is due after 0.55 seconds.
void CerberBehaviour::DropMeteor(Player& player) {
  constexpr float kSpread = 1.1f, kHeight = 2.5f, kDelay = 0.3f, kSpeed = 10;
  const Vec2 start = player.Position() + Vec2{_monster.GetRandom().Range(-kSpread, kSpread), kHeight};
  // Sent by the player, so that everyone who sees the player sees it fall.
  player.RpcSpawnProjectileWithStartPosition(player.GetNetId(), "MeteorAnimation", start, kDelay, kSpeed);
  _monster.DamageTarget(player, kDelay + Distance(start, player.Position()) / kSpeed, 1);
}

// The second draw is made only after the first has failed, so its 30 applies to the turns that are
// left. With fewer than two players in sight neither special attack is possible.
void EikthyrnirBehaviour::UseCustomAttackTarget(Player& target) {
  constexpr float kRadius = 5.5f;
  const Vec2 here = _monster.Position();
  const Players crowd = InSightOf(here, PlayersAround(target.Position(), kRadius));
  if (crowd.size() >= 2 && Chance(15)) {
    Announce("Shock Wave");
    PlayEffect("ShockWaveAnimation", here);
    HitAll(crowd, 0.5f);
  } else if (crowd.size() >= 2 && Chance(30)) {
    // The crowd holds at least two players here, so max_element has something to point at.
    const Player* farthest =
        *std::ranges::max_element(crowd, {}, [&](Player* p) { return Distance(here, p->Position()); });
    Announce("Power Wave");
    ThrowThrough("EikthyrnirWaveAnimation", farthest->Position());
  } else {
    _monster.ServerNormalAttack(target);
  }
}

void OdinBehaviour::UseCustomAttackTarget(Player& target) {
  constexpr float kSlashRadius = 2;
  if (Chance(15)) return SpearThrow(target);

  const Players near = InSightOf(_monster.Position(), PlayersAround(target.Position(), kSlashRadius));
  if (near.size() >= 2 && Chance(3, 10)) {
    Announce("Spinning slash");
    _monster.RpcPlaySpinningSlashAnimation(_monster.Position());
    HitAll(near, 0.2f);
  } else if (near.size() >= 2 && Chance(6, 10)) {
    MightySlash(target, near);
  } else {
    _monster.ServerNormalAttack(target);
  }
}

void OdinBehaviour::SpearThrow(Player& target) {
  constexpr float kRadius = 6;
  const Players players = InSightOf(_monster.Position(), PlayersAround(target.Position(), kRadius));
  // An empty list would give min_element nothing to return, so the turn becomes a normal attack
  // instead.
  if (players.empty()) return _monster.ServerNormalAttack(target);

  // Judged by maximum health, not by what is left: a player with 500 of 500 is chosen before one
  // with 10 of 900.
  Player& frailest = **std::ranges::min_element(players, {}, &Player::MaxHealthPoints);
  // The frailest player need not be the target that the monster was facing.
  _monster.SetLookDirection(frailest);
  Announce("Spear throw");
  ThrowThrough("ThrowSpearAnimation", frailest.Position());
}

// One angle, from the monster to its target, both turns the picture and decides who is hit.
// Players in the list who stand outside the arc around that angle take nothing.
void OdinBehaviour::MightySlash(const Player& target, const Players& near) {
  constexpr float kArc = 178;
  const Vec2 here = _monster.Position();
  const float angle = AngleTo(Vec2{0, 0}, Normalized(target.Position() - here));
  Announce("Mighty slash");
  PlayEffect("MightySlashAnimation", here, angle);
  for (Player* player : near) {
    if (CheckIfIsInAngle(AngleTo(here, player->Position()), angle, kArc)) _monster.DamageTarget(*player, 0.2f, 1);
  }
}

// True means that a skill was used in this call. Only a used skill starts the wait: after one at
// time 100 with an attack interval of 2, the next draw comes at 102, but after failed draws the
// next call may draw again.
bool WurgothBehaviour::TryPreChaseBehaviour(GameEntity& chaseTarget) {
  const double now = _monster.NetworkTime();
  if (now < _lastChaseSkillUsedTime + _monster.AttackSpeed()) return false;

  if (Chance(5)) {
    AxeThrow(chaseTarget);
  } else if (Chance(5)) {
    Charge(chaseTarget.Position());
  } else {
    return false;
  }
  _lastChaseSkillUsedTime = now;
  return true;
}

void WurgothBehaviour::UseCustomAttackTarget(Player& target) {
  constexpr float kRadius = 5, kChargeFrom = 2.5f;
  // Drawn before the search, so each turn spends this draw even when more than one player is near
  // and the result goes unused.
  const bool slashes = Chance(2, 10);
  const Vec2 here = _monster.Position();
  // Unlike the other bosses here, this one searches around itself and not around its target.
  const Players near = InSightOf(here, PlayersAround(here, kRadius));
  if (near.size() > 1 && Chance(15)) return AxeThrow(OneOf(near));
  if (near.size() <= 1 && slashes) return DoubleSlash(target);
  if (Distance(here, target.Position()) > kChargeFrom && Chance(4, 10)) return Charge(target.Position());
  _monster.ServerNormalAttack(target);
}

void WurgothBehaviour::AxeThrow(GameEntity& target) {
  Announce("Double Axe Throw");
  for (const float delay : {0.0f, 0.5f}) {
    _monster.RpcSpawnProjectileWithTargetPosition("TomahawkThrowAnimation", target.Position(), delay,
                                                  GetProjectileSpeed());
  }
  // The target of a chase is a GameEntity that need not be a player. The axes fly at it in either
  // case, but damage is dealt only to a player.
  auto* player = AsPlayer(&target);
  if (!player) return;
  const float flight = FlightTime(_monster.Position(), player->Position());
  _monster.DamageTarget(*player, flight, 0.75f);
  _monster.DamageTarget(*player, flight + 0.3f, 0.75f);
}

void WurgothBehaviour::Charge(Vec2 end) {
  constexpr float kSpeed = 10;
  // Read before ForceMove, since both the path and the delays are measured from where the charge
  // begins. A player 3 units along is hit after 3 / 10 = 0.3 seconds, as the monster passes.
  const Vec2 start = _monster.Position();
  Announce("Charge");
  _monster.ForceMove(end, kSpeed, 0);
  for (Player* player : PlayersAlong(start, end))
    _monster.DamageTarget(*player, Distance(start, player->Position()) / kSpeed, 1);
}

void WurgothBehaviour::DoubleSlash(Player& target) {
  Announce("Double Slash");
  PlayEffect("DoubleSlashAnimation", target.Position());
  // The delays set the order of the hits, not the calls: the weaker one lands first, at 0.3
  // seconds, and the full one at 0.8.
  _monster.DamageTarget(target, 0.8f, 1);
  _monster.DamageTarget(target, 0.3f, 0.8f);
}

}  // namespace morvane
