// Rolls the loot of one killed monster. A drop system keeps nothing between rolls, so all monsters of a kind share one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "shared/items/drop_game_item.h"
#include "shared/monsters/monster_services.h"

namespace morvane {

class Random;

// What a roll needs to know of the monster.
struct DropSource {
  int32_t level = 0;
  int64_t baseExperience = 0;
  std::string_view name;
};

struct DropRates {
  // A category's chance is multiplied by this after each of its draws.
  float decreaseModifier;
  // Chances are out of this.
  int32_t dropRate;
  // Out of 10000.
  int32_t magicRarity, rareRarity, uniqueRarity, legendaryRarity;
  float orbsDropModifier;
};

class DropSystem {
 public:
  static constexpr uint8_t kMaxLoot = 5;

  static const DropSystem& Of(DropSystemKind kind);

  explicit DropSystem(const DropRates& rates) : _rates(rates) {}
  virtual ~DropSystem() = default;

  virtual std::vector<DropGameItem> Init(const DropSource& monster, uint8_t maxLoot, Random& random) const;

 private:
  DropRates _rates;
};

// The invasion's beasts first drop from a pool of orbs and fine equipment, and roll the remaining places as usual.
class EventMonsterDropSystem : public DropSystem {
 public:
  struct Limits {
    int32_t minDropLevel, maxDropLevel;
    // The highest drop level of the Unique and Legendary pieces; 0 for none.
    int32_t uniqueDropLevel, legendaryDropLevel;
    int32_t dropCount;
  };

  EventMonsterDropSystem(const DropRates& rates, const Limits& limits);

  std::vector<DropGameItem> Init(const DropSource& monster, uint8_t maxLoot, Random& random) const override;

 private:
  std::vector<DropGameItem> _uniqueDropItems;
  int32_t _dropCount;
};

}  // namespace morvane
