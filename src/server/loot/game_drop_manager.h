// The registry of the loot on the ground: it lays bags down, says who may take from them and forgets them.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/singleton_behaviour.h"
#include "shared/items/drop_game_item.h"

namespace morvane {

class GameEntity;
class Loot;
class Monster;

// Entry identifiers come from `world.Shared<LootIdCounter>()`, which the reward chests use too.
class GameDropManager : public SingletonBehaviour<GameDropManager> {
 public:
  // Rolls a monster's loot for the owner and the owner's party, or for anybody. An empty roll lays nothing down.
  void Create(GameEntity* lootOwner, Monster& monster, Vec2 moveSpawn = {0, 0});
  // A chest of what a player lost, open to anybody at once.
  void Create(const std::vector<GameItem>& gameItems, Vec2 position, const std::string& scene);

  Loot* Find(uint32_t lootId) const;

  // These three find nothing in a bag that is gone or still somebody else's.
  // A copy, so the caller may take entries while it walks them.
  std::optional<std::vector<LootItem>> TryGetLoot(uint32_t lootId, std::string_view name) const;
  LootItem TryGetItem(std::string_view name, uint32_t lootId, uint32_t lootItemId) const;
  // Takes all coins out of the bag.
  int32_t TryPickGold(std::string_view name, uint32_t lootId);

  // Checks no owner: TryGetItem has.
  bool TryRemoveItem(uint32_t lootId, const LootItem& item);

 private:
  void AwakeSingleton() override;

  void CreateLoot(const std::vector<DropGameItem>& drops, const std::vector<std::string>& owners, Vec2 position,
                  const std::string& scene);
  Loot& TakeFromPool(const std::string& tag);
  Loot* FindOpenTo(std::string_view name, uint32_t lootId) const;
  void RemoveIfEmpty(Loot& loot);
  void DestoyDrop(uint32_t lootId) { _drop.erase(lootId); }

  std::unordered_map<uint32_t, Handle<Loot>> _drop;
  LootIdCounter _lootIds;
};

}  // namespace morvane
