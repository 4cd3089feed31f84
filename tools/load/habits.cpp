#include "load/habits.h"

#include "platform/core/random.h"
#include "shared/model/collections.h"
#include "shared/model/zone_provider.h"
#include "shared/skills/skills_data.h"

namespace morvane::load {
namespace {

constexpr float kHuntingRadius = 12;
// About as fast as a player presses keys.
constexpr float kShortestThought = 0.15f, kLongestThought = 0.35f;
constexpr double kLongestFight = 20;
constexpr Vec2 kTownWaystone{88.5f, -62.3f};
constexpr float kTownRadius = 30;

// The nearest thing within the range but the one to pass over, or the end.
auto Nearest(const Bot& bot, const Bot::Sightings& things, float range, NetId passOver = 0) {
  auto nearest = things.end();
  for (auto thing = things.begin(); thing != things.end(); ++thing) {
    const float distance = Distance(bot.Position(), thing->second.PositionAt(bot.Now()));
    if (distance > range || thing->first == passOver) continue;
    range = distance;
    nearest = thing;
  }
  return nearest;
}

void Drink(Bot& bot) {
  const Player& self = bot.Self();
  if (self.Hp() < self.MaxHp() / 2) bot.Send(&Player::CmdUseUsableItem, UsableItemType::Ids::Potion);
  if (self.Mana() < self.MaxMana() / 4) bot.Send(&Player::CmdUseUsableItem, UsableItemType::Ids::Ether);
}

void PickUpLoot(Bot& bot) {
  const auto bag = Nearest(bot, bot.OwnLoot(), BaseConstants::PickUpRange);
  if (bag == bot.OwnLoot().end()) return;
  bot.Send(&Player::CmdPickUpAll, bag->second.lootId);
  bot.OwnLoot().erase(bag);
}

}  // namespace

void Stroller::operator()(Bot& bot) {
  if (bot.Now() >= _nextTurn) {
    Random& random = bot.GetRandom();
    _nextTurn = bot.Now() + random.Range(0.5f, 1.5f);
    _direction = Normalized(_centre + random.InsideUnitCircle() * _radius - bot.Position());
  }
  bot.Steer(_direction);
}

Hunter::Hunter(Vec2 home, CharacterMapRegion region) : _region(region), _stroll(home, kHuntingRadius) {}

void Hunter::operator()(Bot& bot) {
  if (bot.Now() >= _nextDecision) {
    _nextDecision = bot.Now() + bot.GetRandom().Range(kShortestThought, kLongestThought);
    Decide(bot);
  }
  if (bot.Self().IsDead()) {
    bot.Steer({0, 0});
  } else if (!_isFighting) {
    _stroll(bot);
  }
}

void Hunter::Decide(Bot& bot) {
  _isFighting = false;
  if (bot.Self().IsDead()) {
    _isInTown = true;
    _stroll = Stroller(kTownWaystone, 1);
    return bot.Send(&Player::CmdRespawn);
  }
  if (_isInTown) return ReturnFromTown(bot);
  Drink(bot);
  PickUpLoot(bot);

  const auto monster = Nearest(bot, bot.Monsters(), BaseConstants::TargettingRange, _givenUp);
  if (monster == bot.Monsters().end()) {
    _target = 0;
    return;
  }
  if (std::exchange(_target, monster->first) != monster->first) _targetSince = bot.Now();
  if (bot.Now() > _targetSince + kLongestFight) _givenUp = _target;
  _isFighting = true;
  Fight(bot, _target, Distance(bot.Position(), monster->second.PositionAt(bot.Now())));
}

void Hunter::Fight(Bot& bot, NetId monster, float distance) {
  const Player& self = bot.Self();
  // Lets go of the keys, which would call the chase off.
  bot.Steer({0, 0});
  if (distance > self.WeaponRange()) return bot.Send(&Player::CmdChaseTarget, monster);

  // Every other press is a skill's; the server ignores one that is still cooling down.
  const auto skills = self.Skills().Keys();
  const auto press = static_cast<size_t>(bot.GetRandom().Range(0, 2 * static_cast<int>(skills.size())));
  if (press >= skills.size()) return bot.Send(&Player::CmdAttackEntity, monster);
  bot.Send(&Player::CmdUseSkillOnTarget, skills[press], monster);
}

void Hunter::ReturnFromTown(Bot& bot) {
  if (_region == CharacterMapRegion::ValleyOfZaver || Distance(bot.Position(), kTownWaystone) > kTownRadius) {
    _isInTown = false;
    _stroll = Stroller(bot.Position(), kTownRadius);
    return;
  }
  for (const WarpPoint waystone : EnumValues<WarpPoint>()) {
    if (ZoneProvider::GetWarpRegion(waystone) == _region) return bot.Send(&Player::CmdWaystoneWarp, waystone);
  }
}

}  // namespace morvane::load
