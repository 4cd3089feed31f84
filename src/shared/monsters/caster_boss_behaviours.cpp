// The bosses that fight with spells. The numbers of a hit are its delay in seconds and its damage factor.
#include <algorithm>

#include "platform/core/world.h"
#include "shared/model/collections.h"
#include "shared/monsters/boss_behaviours.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {

void BeholderBehaviour::UseCustomAttackTarget(Player& target) {
  constexpr int kLaserLimit = 7;
  const Players players = InFiringRange(PlayersAround(target.Position(), _monster.Range()));
  if (players.size() < 2 || !Chance(4, 10)) return FireLaser(target);

  // At least two players are known to be in range here, so the upper bound cannot fall below the
  // lower one.
  const int lasers = _monster.GetRandom().Range(2, std::min(static_cast<int>(players.size()), kLaserLimit));
  Announce("Lasers");
  for (Player* player : TakeCustom(players, lasers)) FireLaser(*player);
}

void BeholderBehaviour::FireLaser(Player& player) {
  const Vec2 eye = _monster.Position();
  _monster.RpcSpawnProjectileWithStartPosition(player.GetNetId(), "LaserAnimation", eye, 0, GetProjectileSpeed());
  // Measured from the same point at which the laser starts, so that the damage falls due as it
  // arrives.
  _monster.DamageTarget(player, FlightTime(eye, player.Position()), 1);
}

// Each draw is made only when the one before has failed, and a fire ball is what remains most
// often. Hellfire keeps the place where its cast began. The aimed casts get their player passed in
// at the end, so no lambda holds a reference to one during the cast.
void IfritBehaviour::UseCustomAttackTarget(Player& target) {
  if (Chance(2, 10)) return SkillWithCast("Hellfire", 2.5f, [this, centre = _monster.Position()] { Hellfire(centre); });
  if (Chance(2, 10)) return SkillWithCast("Fire", 0.5f, target, [this](Player& player) { Fire(player); });
  if (!Chance(2, 10)) return ThrowFireBall(target);
  SkillWithCast("Burning Strike", 1, target, [this](Player& player) { BurningStrike(player); });
}

void IfritBehaviour::Hellfire(Vec2 centre) {
  constexpr float kRadius = 5;
  PlayEffect("HellfireAnimation", centre);
  // The circle stays where the cast began, but sight is judged from where the monster stands now.
  HitAll(InSightOf(_monster.Position(), PlayersAround(centre, kRadius)), 0.5f, 1.5f);
}

void IfritBehaviour::Fire(Player& target) {
  constexpr float kRadius = 1.5f;
  _monster.RpcPlaySkillAnimationWithFollowTarget(target.GetNetId(), 0, "FireSpellAnimation");
  // The circle and the sight both start from the target's place when the cast ends, so the monster
  // itself needs no clear line.
  HitAll(InSightOf(target.Position(), PlayersAround(target.Position(), kRadius)), 0.6f);
}

void IfritBehaviour::BurningStrike(Player& target) {
  constexpr float kRadius = 2;
  _monster.RpcSpawnCustomProjctileAnimation("BurningStrikeAnimation", target.GetNetId());
  // Everyone in the circle is hit by the target's flight time, not by their own distance. With a
  // flight of 0.4 seconds the two hits fall at 0.4 and 0.65.
  const float flight = FlightTime(_monster.Position(), target.Position());
  for (Player* player : InSightOf(target.Position(), PlayersAround(target.Position(), kRadius))) {
    _monster.DamageTarget(*player, flight, 0.75f);
    _monster.DamageTarget(*player, flight + 0.25f, 0.75f);
  }
}

void LichBehaviour::UseCustomAttackTarget(Player& target) {
  // Both places are fixed before the cast: the storm falls where the target stood then, and the
  // energy bursts where the monster stood. A target who walks on can leave the storm.
  const Vec2 here = _monster.Position(), there = target.Position();
  if (!InSightOf(here, PlayersAround(there, _monster.Range())).empty()) {
    if (Chance(15)) return SkillWithCast("Thunder Storm", 2.5f, [this, there] { ThunderStorm(there); });
    if (Chance(15)) return SkillWithCast("Evil Energy", 3, [this, here] { EvilEnergy(here); });
  }
  ChainLightning(target);
}

// Strikes the target and then jumps up to six times, so at most seven players are hit, none of
// them twice. The chain ends early when no one suitable is within reach of the last one struck.
void LichBehaviour::ChainLightning(Player& target) {
  constexpr int kJumps = 6;
  constexpr float kJumpRange = 4;
  _monster.SetLookDirection(target);
  _monster.RpcSpawnProjectile(target.GetNetId(), "ChainLightning", 0, 0);
  float delay = FlightTime(_monster.Position(), target.Position());
  _monster.DamageTarget(target, delay, 1);

  // Serves as the list of those already hit and, through its last entry, as the start of the next
  // jump. Beginning with the target keeps back() valid.
  Players struck = {&target};
  for (int jump = 0; jump < kJumps; ++jump) {
    const Vec2 from = struck.back()->Position();
    const Players candidates = Where(InSightOf(from, PlayersAround(from, kJumpRange)), [&](Player* player) {
      // A player on the very same spot is passed over as well, since that jump would have no
      // length.
      return !NearlyEqual(player->Position(), from) && !Contains(struck, player) && player->CanBeAttacked();
    });
    if (candidates.empty()) return;

    Player& next = OneOf(candidates);
    // Uses the delay before the new leg is added, so the next bolt starts when the last one lands.
    // Legs of 0.3 and 0.2 seconds hit at 0.3 and 0.5.
    _monster.RpcSpawnProjectileWithStartPosition(next.GetNetId(), "ChainLightning", from, delay, 0);
    delay += FlightTime(from, next.Position());
    _monster.DamageTarget(next, delay, 1);
    struck.push_back(&next);
  }
}

void LichBehaviour::ThunderStorm(Vec2 centre) {
  constexpr int kBolts = 15, kTilt = 30;
  constexpr float kStormRadius = 4, kBoltRadius = 0.5f;
  Random& random = _monster.GetRandom();
  // Each bolt searches on its own, with sight from the point where it lands. A player near two of
  // the points is therefore hit four times, for 4 * 0.65 = 2.6 in all.
  for (int bolt = 0; bolt < kBolts; ++bolt) {
    const Vec2 point = centre + random.InsideUnitCircle() * kStormRadius;
    PlayEffect("JudgementBoltAnimation", point, static_cast<float>(random.Range(-kTilt, kTilt)));
    for (Player* player : InSightOf(point, PlayersAround(point, kBoltRadius))) {
      if (player->IsDead()) continue;
      _monster.DamageTarget(*player, 0.25f, 0.65f);
      _monster.DamageTarget(*player, 0.5f, 0.65f);
    }
  }
}

void LichBehaviour::EvilEnergy(Vec2 centre) {
  constexpr float kRadius = 5;
  PlayEffect("EvilEnergyAnimation", centre);
  // Sight is taken from the centre kept since the cast began, not from the monster's present place
  // as in Hellfire.
  HitAll(InSightOf(centre, PlayersAround(centre, kRadius)), 0.45f, 1.3f);
}

void PhoenixBehaviour::UseCustomAttackTarget(Player& target) {
  constexpr float kHealBelow = 0.6f;
  const Vec2 here = _monster.Position();
  // Strictly less: with a maximum of 1000, a phoenix at 599 counts as hurt and one at 600 does
  // not.
  const bool hurt = static_cast<float>(_monster.Hp()) < kHealBelow * static_cast<float>(_monster.MaxHealthPoints());
  if (Chance(1, 10) && hurt) return SkillWithCast("Heal", 2, [this, here] { Heal(here); });
  if (Chance(2, 10)) return SkillWithCast("Inferno", 2.5f, [this, here] { Inferno(here); });
  if (!Chance(2, 10)) return Fire(target.Position());
  SkillWithCast("Fire All", 1.5f, target, [this](Player& player) { FireAll(player); });
}

void PhoenixBehaviour::Heal(Vec2 position) {
  constexpr float kShare = 0.125f, kDelay = 0.25f;
  PlayEffect("HealAnimation", position);
  // An eighth of the maximum, whatever is left: 125 for a maximum of 1000.
  _monster.ServerHeal(kShare * static_cast<float>(_monster.MaxHealthPoints()), kDelay);
}

void PhoenixBehaviour::Inferno(Vec2 centre) {
  constexpr int kRadius = 4;
  constexpr float kFlameDelay = 0.57f;
  PlayEffect("InfernoRingAnimation", centre);
  for (int x = -kRadius; x <= kRadius; ++x) {
    for (int y = -kRadius; y <= kRadius; ++y) {
      // Leaves out the centre and cuts the square to a circle: (4, 0) gives 16 and stays, (3, 3)
      // gives 18 and goes. That makes 48 flames.
      if ((x == 0 && y == 0) || x * x + y * y > kRadius * kRadius) continue;
      _monster.RpcPlaySkillAnimationWithDelay(Vec3(centre + Vec2(x, y), 0), 0, "InfernoAnimation", kFlameDelay);
    }
  }
  // The flames are only for show. Damage goes twice to everyone in the circle who can be seen from
  // its centre, wherever the single flames stand.
  for (Player* player : InSightOf(centre, PlayersAround(centre, kRadius))) {
    _monster.DamageTarget(*player, 0.5f, 0.75f);
    _monster.DamageTarget(*player, 0.75f, 0.75f);
  }
}

void PhoenixBehaviour::Fire(Vec2 centre) {
  constexpr float kRadius = 1.5f;
  Announce("Fire");
  PlayEffect("FireSpellAnimation", centre);
  // No sight filter here or in FireAll, which is how the fire reaches players behind walls.
  HitAll(PlayersAround(centre, kRadius), 0.6f);
}

void PhoenixBehaviour::FireAll(Player& target) {
  constexpr float kRadius = 3.5f;
  for (Player* player : PlayersAround(target.Position(), kRadius)) {
    PlayEffect("FireSpellAnimation", player->Position());
    _monster.DamageTarget(*player, 0.5f, 1);
  }
}

}  // namespace morvane
