// Plays a character as a person would: by what its client sees, and with the commands that a client sends.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <set>

#include "server/playthrough/road_map.h"
#include "shared/entities/loot.h"
#include "shared/model/npc_type.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {

// How a class is played.
struct Build {
  WeaponType weapon;
  CharacterSkillType skill;
  // Where the five points of each level go.
  std::array<Stat, 5> points;
  NpcType outfitter;

  friend std::ostream& operator<<(std::ostream& out, const Build& build) { return out << build.weapon.Name; }
};

const std::vector<Build>& AllBuilds();

// What the bot has seen come of its commands.
struct Deeds {
  int casts = 0, drinks = 0, bagsLooted = 0, purchases = 0, sales = 0, deaths = 0;
};

// Each operation returns when it is done, and throws when it takes far longer than it should.
class Bot {
 public:
  // `passMoment` lets the game run for about as long as a person needs to react.
  Bot(Player& player, const Build& build, const RoadMap& map, std::function<void()> passMoment);

  const Deeds& Done() const { return _deeds; }

  void Await(std::string_view what, const std::function<bool()>& isDone);
  // Fights back and loots on the way.
  void WalkTo(Vec2 place);
  void Visit(std::string_view figure) { WalkTo(_map.PlaceOf(figure)); }
  // Walks to the ground and kills the monsters of that name for as long as more are wanted.
  void Hunt(std::string_view name, Vec2 ground, const std::function<bool()>& wantsMore);
  // One moment's worth of a fight.
  void Fight(const Monster& monster);

  // Spends every point, and wears the best that it carries.
  void Improve();
  // Sells the gear it has no use for, and buys potions and what armour it can afford.
  void Shop();
  void EnchantNewShield();

 private:
  using ItemTest = std::function<bool(const GameItem&)>;

  void PassMoment();
  // Acts once a moment until the condition holds.
  void Repeat(std::string_view what, double mostSeconds, const std::function<bool()>& isDone,
              const std::function<void()>& act);
  // Sees to whatever cannot wait: its own death, an attacker, loot. False when there was nothing.
  bool React();
  void Drink();
  bool PickUpLoot();
  void StepTowards(Vec2 goal);
  template <class Kind>
  const Kind* Nearest(const std::function<bool(const Kind&)>& matches) const;

  bool IsUpgrade(const GameItem& item) const;
  std::optional<uint8_t> FindCarried(const ItemTest& matches) const;
  int CountCarried(UsableItemType kind) const;
  // Buys one of the first thing on sale that it wants and can pay for.
  bool Buy(NpcType merchant, const ItemTest& wants);

  Player& _player;
  const Build& _build;
  const RoadMap& _map;
  std::function<void()> _passMoment;
  std::deque<Vec2> _route;
  std::set<uint32_t> _searchedBags;
  Deeds _deeds;
};

}  // namespace morvane
