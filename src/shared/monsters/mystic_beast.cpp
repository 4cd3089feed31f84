/*
 * Gives the beasts their spawn grid and keeps the minions of the two summoning beasts topped up.
 * The living minions stand in two lists shared through the world, one for each kind. A minion
 * enters its list on waking and leaves it on death or destruction; a summoning beast only reads
 * the size of the list when it is hit. Two beasts of one kind in a world therefore share one
 * quota.
 */
#include "shared/monsters/mystic_beast.h"

#include "platform/core/world.h"
#include "shared/model/numbers.h"

namespace morvane {
namespace {

constexpr float kSpawnSpacing = 1;
constexpr int kSummonPercent = 10;

// Minions and beasts keep references to these lists, so this object must outlive them.
struct LivingMinions {
  Minion::List ofBabaYaga, ofLich;
};

}  // namespace

void MysticBeast::GetPossibleSpawnPoints(SpawnPoints& points) const {
  for (const Vec2& start : Values().Get<std::vector<Vec2>>("startingPositions", {}))
    points.AddAround(start, kSpawnSpacing);
}

// Rounds down: 25 experience becomes 12.
int64_t Minion::GetBaseXP() const { return RoundFloorToInt(static_cast<float>(Monster::GetBaseXP()) * 0.5f); }

void Minion::OnAwake() {
  Monster::OnAwake();
  _minions.emplace_back(*this);
}

void Minion::ServerOnDeath() {
  Monster::ServerOnDeath();
  Destroy();
  // Takes the dead minion out of the count here already; the same erase in OnDestroy then finds
  // nothing and changes nothing.
  std::erase(_minions, this);
}

void Minion::OnDestroy() { std::erase(_minions, this); }

BabaYagaMinion::BabaYagaMinion() : Minion(Minions(World::Current())) {}

Minion::List& BabaYagaMinion::Minions(World& world) { return world.Shared<LivingMinions>().ofBabaYaga; }

LichMinion::LichMinion() : Minion(Minions(World::Current())) {}

Minion::List& LichMinion::Minions(World& world) { return world.Shared<LivingMinions>().ofLich; }

void SummoningBeast::Configure(const Properties& values) {
  MysticBeast::Configure(values);
  _minionPrefab = values.Get<std::string>("minionPrefab");
}

void SummoningBeast::OnDamageReceived(NetId aggressorId, int32_t damage, int32_t threat) {
  MysticBeast::OnDamageReceived(aggressorId, damage, threat);
  // Counted after the base class has handled the hit, so a beast that the hit kills calls nobody.
  const size_t living = _summons.minions.size();
  if (IsDead() || living > _summons.whenAtMost || !GetRandom().Chance(kSummonPercent)) return;

  // Counts up from the size read before, so minions that join the list during the loop don't cut
  // it short. With 2 living and upTo at 5, three are made.
  for (size_t count = living; count < _summons.upTo; ++count) {
    auto& minion = GetWorld().Instantiate<Minion>(_minionPrefab, Position());
    minion.MoveToScene(SceneName());
    minion.Spawn();
  }
}

BabaYaga::BabaYaga()
    : SummoningBeast(DropSystemKind::BabaYaga,
                     {.minions = BabaYagaMinion::Minions(World::Current()), .whenAtMost = 2, .upTo = 5}) {}

Lich::Lich()
    : SummoningBeast(DropSystemKind::Lich,
                     {.minions = LichMinion::Minions(World::Current()), .whenAtMost = 1, .upTo = 4}) {}

}  // namespace morvane
