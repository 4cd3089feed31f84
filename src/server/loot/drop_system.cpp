/*
 * Decides what a killed monster leaves behind. DropSystem::Of picks a shared system for the
 * monster's kind, and Init makes a short-lived Roll that draws category after category until the
 * places are full or the passes are over. Event systems first draw from a pool prepared in advance
 * and then let the ordinary roll fill what is left. The systems do not change after construction;
 * what varies during a roll lives in Roll and in the caller's Random.
 */
#include "server/loot/drop_system.h"

#include "platform/core/random.h"
#include "server/loot/drop_game_item_data.h"
#include "shared/items/equipment.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

using Drops = std::vector<DropGameItem>;

// clang-format off
//                                     decay  out of   magic  rare  unique legendary orbs
constexpr DropRates kOrdinaryRates  = {0.7f,  100'000, 500,   100,  20,    4,        1};
// The starting chances are shared by all rates, so a smaller "out of" makes every category
// likelier: gold at 25,000 is 25% of 100,000 but 62.5% of 40,000.
constexpr DropRates kBossRates      = {0.85f, 40'000,  6000,  1500, 600,   100,      3};
constexpr DropRates kArenaBossRates = {0.85f, 40'000,  3000,  750,  250,   50,       2};
// clang-format on

// The chances of a roll's first pass.
constexpr int kGoldChance = 25'000, kConsumableChance = 8000, kEquipmentChance = 3000, kMiscChance = 900;
constexpr int kPetChance = 400, kJeweleryBase = 60, kOrbOfChanceBase = 100, kRareOrbBase = 10;

// What each of the monster's levels above an orb's own drop level adds to its chance.
constexpr int kOrbPercentPerLevel = 5;
constexpr float kExperiencePerCoin = 3, kFewestCoins = 0.9f, kMostCoins = 1.1f;

constexpr int kRarityRate = 10'000;
constexpr int kJeweleryLevel = 20, kPetLevel = 23;
constexpr int kAdditionalOptionPercent = 25;
// Equipment drops from monsters a little below to a few levels above its own drop level.
constexpr int kLevelsBelow = 1, kLevelsAbove = 3;

constexpr int kOrbsOfEachInPool = 20;
constexpr uint8_t kPoolItemLevels[] = {6, 7, 8, 9};

// An empty list gives a default-made value, so Pick is not asked to choose from nothing.
template <class T>
T PickOrEmpty(const std::vector<T>& candidates, Random& random) {
  return candidates.empty() ? T{} : random.Pick(candidates);
}

// The name must match exactly. Other monsters get 0, for which TryDropFeather makes no draw at
// all.
int GetFeatherDropRate(std::string_view monsterName) {
  if (monsterName == "Silver Eagle") return 6;
  if (monsterName == "Golden Eagle") return 9;
  return monsterName == "Phoenix" ? 500 : 0;
}

// One roll, from its starting chances to its list of drops.
class Roll {
 public:
  // The rates, the monster and the random source are held by reference and must outlive the roll.
  Roll(const DropRates& rates, const DropSource& monster, size_t maxLoot, Random& random)
      : _rates(rates), _monster(monster), _maxLoot(maxLoot), _random(random) {}

  // Good for one call, since the list is moved out at the end. The chances are locals that the
  // passes wear down, so a category can drop again in a later pass, but less easily.
  Drops Run() {
    const int level = _monster.level;
    int blessing = GetOrbDropRate(_tables.blessing, kRareOrbBase),
        divine = GetOrbDropRate(_tables.divine, kRareOrbBase);
    int orbOfChance = GetOrbDropRate(_tables.chance, kOrbOfChanceBase);
    // Grows with the monster's level: level 20 gives (2 + 1) * 60 = 180.
    int jewelery = RoundToInt((static_cast<float>(level) / 10.0f + 1.0f) * kJeweleryBase);
    int equipment = kEquipmentChance, pet = kPetChance, misc = kMiscChance, consumable = kConsumableChance;
    int gold = kGoldChance;

    // The feather is drawn once, before the passes, and takes one of the places if it drops.
    TryDropFeather();
    // Within a pass the order is a priority: when places run out, the categories further down get
    // nothing. With no places at all, the result is empty.
    for (size_t pass = 0; pass < _maxLoot; ++pass) {
      TryDrop(blessing, [&] { return _tables.blessing; });
      TryDrop(divine, [&] { return _tables.divine; });
      TryDrop(orbOfChance, [&] { return _tables.chance; });
      TryDrop(equipment, [&] { return DropWeaponOrArmor(); });
      if (level >= kJeweleryLevel) TryDrop(jewelery, [&] { return DropJewelery(); });
      if (level >= kPetLevel) TryDrop(pet, [&] { return DropPetItem(); });
      TryDrop(misc, [&] { return DropMiscItem(); });
      TryDrop(consumable, [&] { return DropConsumableItem(); });
      TryDropGold(gold);
    }
    return std::move(_drops);
  }

 private:
  bool IsFull() const { return _drops.size() >= _maxLoot; }
  bool Succeeds(int chance) { return _random.Chance(chance, _rates.dropRate); }

  // Zero below the orb's own drop level, then 5% of the base more for each level above it. An orb
  // of level 20 with base 10 gives a level 30 monster 1.5 * 10 = 15, or 45 with the boss modifier
  // of 3.
  int GetOrbDropRate(const DropGameItem& orb, int base) const {
    if (_monster.level < orb.minDropLevel) return 0;
    return RoundToInt(((_monster.level - orb.minDropLevel) * kOrbPercentPerLevel / 100.0 + 1) * base *
                      _rates.orbsDropModifier);
  }

  template <class Generator>
  void TryDrop(int& chance, Generator generate) {
    if (IsFull()) return;
    // The generator runs only after a successful draw. It may still find nothing for this level,
    // and an empty drop takes no place.
    DropGameItem drop = Succeeds(chance) ? generate() : DropGameItem::Empty();
    if (!drop.gameItem.IsEmpty()) {
      drop.amount = 1;
      _drops.push_back(drop);
    }
    // The chance shrinks whether or not something dropped: at a modifier of 0.7, equipment goes
    // from 3000 to 2100 and then 1470.
    chance = RoundFloorToInt(static_cast<float>(chance) * _rates.decreaseModifier);
  }

  void TryDropFeather() {
    if (int chance = GetFeatherDropRate(_monster.name); chance > 0) TryDrop(chance, [&] { return _tables.feather; });
  }

  // Coins have a decay of their own: a miss halves the chance, from 25,000 to 12,500, and a hit
  // leaves zero for the passes that follow.
  void TryDropGold(int& chance) {
    // The coins must fit 32 bits.
    constexpr float kTooMuch = 0x1p32f, kCapped = 0x1p30f;
    if (IsFull()) return;
    if (!Succeeds(chance)) {
      chance /= 2;
      return;
    }
    const auto experience = static_cast<float>(_monster.baseExperience);
    // A base experience of 300 gives a mean of 100 and so about 90 to 110 coins. The largest mean,
    // from an experience of 2^32, is about 1.43 billion; 1.1 times that is still below the limit
    // of a signed 32-bit integer.
    const float mean = (experience > kTooMuch ? kCapped : experience) / kExperiencePerCoin;
    _drops.push_back(
        DropGameItemMapper::MapCoins(RoundFloorToInt(_random.Range(mean * kFewestCoins, mean * kMostCoins))));
    chance = 0;
  }

  DropGameItem DropPetItem() { return DropFromBand(_tables.pets); }
  DropGameItem DropMiscItem() { return DropFromBand(_tables.misc); }
  DropGameItem DropConsumableItem() { return DropFromBand(_tables.consumable); }

  // Both ends of the band count as inside it.
  DropGameItem DropFromBand(const Drops& table) {
    const auto holdsLevel = [&](const DropGameItem& drop) {
      return drop.minDropLevel <= _monster.level && _monster.level <= drop.maxDropLevel;
    };
    return PickOrEmpty(Where(table, holdsLevel), _random);
  }

  DropGameItem DropWeaponOrArmor() {
    return DropEquipmentItem(Where(_tables.equipmentDropItems, [&](const DropGameItem& drop) {
      // A piece with drop level 20 comes from monsters of level 19 to 23.
      return drop.minDropLevel - kLevelsBelow <= _monster.level && _monster.level <= drop.minDropLevel + kLevelsAbove;
    }));
  }

  // Chooses from the whole jewelery table whatever the monster's level; the only level test is the
  // one in Run.
  DropGameItem DropJewelery() {
    DropGameItem drop = DropEquipmentItem(_tables.jewelery);
    drop.gameItem.SetAdditionalOption(PickOrEmpty(AdditionalOption::JeweleryOptions(), _random));
    return drop;
  }

  // Settles the rarity first, then picks a piece that can carry it, then adds options by the
  // settled rarity and not by the piece's own, which is Normal for Magic and Rare.
  DropGameItem DropEquipmentItem(const Drops& candidates) {
    const auto ofRarity = [&](RarityType rarity) {
      return Where(candidates, [&](const DropGameItem& drop) { return drop.gameItem.rarity == rarity.Id; });
    };
    // A rarity with no definition in this band steps down; Rare and Magic are Normal pieces with options.
    RarityType rarity = GenerateRarity();
    // Legendary must be tested before Unique, so that it can fall two steps and end as Rare when
    // neither has a piece here.
    if (rarity == RarityType::Legendary && ofRarity(rarity).empty()) rarity = RarityType::Unique;
    if (rarity == RarityType::Unique && ofRarity(rarity).empty()) rarity = RarityType::Rare;

    // Relies on the ids of Unique and Legendary being the highest.
    DropGameItem drop =
        PickOrEmpty(ofRarity(rarity.Id >= RarityType::Ids::Unique ? rarity : RarityType::Normal), _random);
    GameItem& item = drop.gameItem;
    RollEquipmentOptions(item, GetRarityOptionsNumber(rarity.Id), _random);
    if (item.ArmorSubType() != ArmorSubType::None && _random.Chance(kAdditionalOptionPercent)) {
      item.SetAdditionalOption(PickOrEmpty(AdditionalOption::ArmorOptions(item.ArmorSubType().Id), _random));
    }
    return drop;
  }

  // The first two tests include their bound, the others do not.
  RarityType GenerateRarity() {
    // Each test draws a new number, so a rarity is tried only after the ones above it have failed.
    // With ordinary rates, draws of 0 to 4 are Legendary, while Rare takes 0 to 99.
    if (_random.Range(0, kRarityRate) <= _rates.legendaryRarity) return RarityType::Legendary;
    if (_random.Range(0, kRarityRate) <= _rates.uniqueRarity) return RarityType::Unique;
    if (_random.Range(0, kRarityRate) < _rates.rareRarity) return RarityType::Rare;
    return _random.Range(0, kRarityRate) < _rates.magicRarity ? RarityType::Magic : RarityType::Normal;
  }

  const DropGameItemData& _tables = DropGameItemData::Instance();
  const DropRates& _rates;
  const DropSource& _monster;
  size_t _maxLoot;
  Random& _random;
  Drops _drops;
};

// The number of entries is the weight: each orb has 20, a Normal piece has 4, one for each item
// level, and a Unique or Legendary piece has 1.
Drops PrepareUniqueDrop(const EventMonsterDropSystem::Limits& limits) {
  const auto& tables = DropGameItemData::Instance();
  const auto& catalogue = ScriptedItemsData::Instance();
  Drops pool;
  for (int i = 0; i < kOrbsOfEachInPool; ++i) pool.insert(pool.end(), {tables.chance, tables.blessing, tables.divine});
  for (const Item* item : catalogue.GetNormalEquipmentWithLimitedDropLevel(limits.minDropLevel, limits.maxDropLevel)) {
    for (const uint8_t level : kPoolItemLevels) pool.push_back(DropGameItemMapper::Map(*item, level));
  }
  // Counts from drop level 0, not from the Normal pieces' minimum: Cerber's Normal pieces are of
  // level 11 to 22, its Unique ones of level 0 to 31.
  const auto addUpTo = [&](int dropLevel, RarityType rarity) {
    if (dropLevel == 0) return;
    for (const Item* item : catalogue.GetEquipmentWithLimitedDropLevel(0, dropLevel, rarity)) {
      pool.push_back(DropGameItemMapper::Map(*item, 0));
    }
  };
  addUpTo(limits.uniqueDropLevel, RarityType::Unique);
  addUpTo(limits.legendaryDropLevel, RarityType::Legendary);
  return pool;
}

// A Normal piece comes out Normal, Magic or Rare alike.
void SetAdditionalOptions(GameItem& item, Random& random) {
  const int count = item.rarity == RarityType::Ids::Normal ? random.Range(0, 3) : GetRarityOptionsNumber(item.rarity);
  if (count > 0) RollEquipmentOptions(item, count, random);
}

}  // namespace

const DropSystem& DropSystem::Of(DropSystemKind kind) {
  // All the systems, pools included, are built on the first call, whatever kind it asks for. They
  // live until the program exits, so callers may keep the reference.
  static const DropSystem ordinary(kOrdinaryRates), boss(kBossRates), arenaBoss(kArenaBossRates);
  // clang-format off
  //                                                              normal  unique legendary count
  static const EventMonsterDropSystem eikthyrnir(kOrdinaryRates, {0,  10, 0,     0,        1});
  static const EventMonsterDropSystem cerber    (kOrdinaryRates, {11, 22, 31,    35,       1});
  static const EventMonsterDropSystem odin      (kOrdinaryRates, {23, 38, 44,    47,       1});
  static const EventMonsterDropSystem babaYaga  (kOrdinaryRates, {39, 56, 56,    63,       2});
  static const EventMonsterDropSystem lich      (kOrdinaryRates, {55, 70, 70,    86,       2});
  // clang-format on
  switch (kind) {
    case DropSystemKind::Ordinary: break;
    case DropSystemKind::Boss: return boss;
    case DropSystemKind::DevilArenaBoss: return arenaBoss;
    case DropSystemKind::Eikthyrnir: return eikthyrnir;
    case DropSystemKind::Cerber: return cerber;
    case DropSystemKind::Odin: return odin;
    case DropSystemKind::BabaYaga: return babaYaga;
    case DropSystemKind::Lich: return lich;
  }
  // Ordinary also answers for a value that is none of the kinds.
  return ordinary;
}

Drops DropSystem::Init(const DropSource& monster, uint8_t maxLoot, Random& random) const {
  return Roll(_rates, monster, maxLoot, random).Run();
}

EventMonsterDropSystem::EventMonsterDropSystem(const DropRates& rates, const Limits& limits)
    : DropSystem(rates), _uniqueDropItems(PrepareUniqueDrop(limits)), _dropCount(limits.dropCount) {}

Drops EventMonsterDropSystem::Init(const DropSource& monster, uint8_t /*maxLoot*/, Random& random) const {
  Drops drops;
  // These draws cannot miss, since the pool holds at least its 60 orbs. Orbs are left without
  // options.
  for (int i = 0; i < _dropCount; ++i) {
    GameItem& item = drops.emplace_back(PickOrEmpty(_uniqueDropItems, random)).gameItem;
    if (item.ItemType() != ItemType::Orb) SetAdditionalOptions(item, random);
  }
  // The qualified call runs the ordinary roll instead of this override again. A drop count of 2
  // leaves it 3 of the 5 places; the count must not exceed kMaxLoot, as the difference becomes an
  // unsigned byte.
  const Drops ordinary = DropSystem::Init(monster, kMaxLoot - _dropCount, random);
  drops.insert(drops.end(), ordinary.begin(), ordinary.end());
  return drops;
}

}  // namespace morvane
