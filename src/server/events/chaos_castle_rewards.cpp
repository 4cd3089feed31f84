/*
 * Rolls the contents of a chest from the castle's number. Coins and one fixed item come first,
 * then a series of independent orb draws, and from the second castle on an ingredient whose rarity
 * is rolled separately.
 */
#include "server/events/chaos_castle_rewards.h"

#include "platform/core/random.h"
#include "server/loot/drop_game_item_data.h"

namespace morvane {
namespace {

constexpr int32_t kCoins = 250'000;
constexpr int kOrbOdds = 4;
constexpr int kFirstCastleWithIngredient = 2;

struct RarityChances {
  int magic, rare, unique, legendary;
};

// In percent.
RarityChances ChancesOf(int levelNumber) {
  switch (levelNumber) {
    case 3: return {15, 5, 0, 0};
    case 4: return {25, 15, 5, 0};
    case 5: return {35, 25, 15, 5};
    case 6: return {45, 35, 25, 15};
    default: return {5, 0, 0, 0};
  }
}

// The rarest is tried first and a hit ends the search, so a chance applies only to what the
// earlier rolls left. In castle 6 legendary gets 15%, unique 25% of the other 85%, about 21%, and
// so on.
uint8_t RollRarity(const RarityChances& chances, uint8_t ownRarity, Random& random) {
  if (random.Chance(chances.legendary)) return RarityType::Ids::Legendary;
  if (random.Chance(chances.unique)) return RarityType::Ids::Unique;
  if (random.Chance(chances.rare)) return RarityType::Ids::Rare;
  if (random.Chance(chances.magic)) return RarityType::Ids::Magic;
  return ownRarity;
}

DropGameItem RollIngredient(int levelNumber, Random& random) {
  DropGameItem drop = random.Pick(DropGameItemData::Instance().chaosWeaponIngredients);
  // An ingredient has no options for its rarity to follow from.
  drop.gameItem.rarity = RollRarity(ChancesOf(levelNumber), drop.gameItem.rarity, random);
  return drop;
}

}  // namespace

std::vector<DropGameItem> RollChaosCastleRewards(int levelNumber, Random& random) {
  const DropGameItemData& drops = DropGameItemData::Instance();
  std::vector<DropGameItem> rewards{DropGameItemMapper::MapCoins(kCoins), drops.chance};
  // The bound is inclusive: castle 3 makes four draws, with a separate one in four chance for
  // either orb, or about one of each on average.
  for (int draw = 0; draw <= levelNumber; ++draw) {
    if (random.Chance(1, kOrbOdds)) rewards.push_back(drops.divine);
    if (random.Chance(1, kOrbOdds)) rewards.push_back(drops.blessing);
  }
  if (levelNumber >= kFirstCastleWithIngredient) rewards.push_back(RollIngredient(levelNumber, random));
  return rewards;
}

}  // namespace morvane
