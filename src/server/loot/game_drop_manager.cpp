/*
 * Puts loot into the world as bags and lets players take it out again. A monster's request is
 * rolled, arranged and handed with its owners to CreateLoot, which also serves plain lists of
 * items. Each bag is recorded in _drop under its id, and the lookups and removals go through that
 * record. Taking the last entry ends the bag, whose object comes from a pool.
 */
#include "server/loot/game_drop_manager.h"

#include "platform/core/object_pooler.h"
#include "server/loot/drop_system.h"
#include "shared/entities/loot.h"
#include "shared/model/collections.h"
#include "shared/model/constants.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// No owner gives an empty list. A party member shares with the whole party as it is now, since the
// names are copied; anyone else owns the loot alone.
std::vector<std::string> OwnersFor(const GameEntity* lootOwner) {
  if (!lootOwner) return {};
  const Player* player = AsPlayer(lootOwner);
  if (player && player->IsInParty() && player->Party().members) return *player->Party().members;
  return {lootOwner->Nickname()};
}

// The rarest first, and all coins as one entry at the end.
std::vector<DropGameItem> Arranged(std::vector<DropGameItem> roll) {
  // The coins are copied out before they are erased, because their sum is needed afterwards: heaps
  // of 90 and 110 become one of 200.
  const auto coins = Where(roll, &DropGameItem::isCoins);
  std::erase_if(roll, std::mem_fn(&DropGameItem::isCoins));
  if (!coins.empty()) roll.push_back(DropGameItemMapper::MapCoins(Sum(coins, &DropGameItem::amount)));
  return OrderByDescending(roll, [](const DropGameItem& drop) { return drop.gameItem.rarity; });
}

}  // namespace

void GameDropManager::AwakeSingleton() {
  GetWorld().Shared<MonsterServices>().BagRequested.Connect(
      *this, [this](GameEntity* owner, Monster& monster, Vec2 offset) { Create(owner, monster, offset); });
}

void GameDropManager::Create(GameEntity* lootOwner, Monster& monster, Vec2 moveSpawn) {
  const DropSource source{monster.Level(), monster.GetBaseXP(), monster.NpcName()};
  const auto roll = DropSystem::Of(monster.GetDropSystem()).Init(source, DropSystem::kMaxLoot, GetWorld().GetRandom());
  CreateLoot(Arranged(roll), OwnersFor(lootOwner), monster.Position() + moveSpawn, monster.SceneName());
}

// Bags made this way name no owners.
void GameDropManager::Create(const std::vector<GameItem>& gameItems, Vec2 position, const std::string& scene) {
  CreateLoot(Select(gameItems, [](const GameItem& item) { return DropGameItemMapper::Map(item); }), {}, position,
             scene);
}

// The bag is filled before it is spawned, so that no client ever sees it empty or without its owners.
void GameDropManager::CreateLoot(const std::vector<DropGameItem>& drops, const std::vector<std::string>& owners,
                                 Vec2 position, const std::string& scene) {
  // An empty list must stop here, also because all_of holds for it and would make it a gold bag.
  if (drops.empty()) return;
  const bool isGold = std::ranges::all_of(drops, &DropGameItem::isCoins);
  Loot& loot = TakeFromPool(isGold ? TagConstants::LootGold : TagConstants::LootChest);
  loot.SetPosition(position);
  loot.MoveToScene(scene);
  // A pooled object may have been another bag before, so it gets a new id each time.
  loot.lootId = _lootIds.NextLootId();
  loot.lootType = isGold ? Loot::kGold : Loot::kChest;
  loot.spawnTime = GetWorld().NetworkTime();
  for (const DropGameItem& drop : drops) loot.drop.Add(LootItemMapper::Map(drop, GetWorld().Shared<LootIdCounter>()));
  for (const std::string& owner : owners) loot.lootOwners.Add(owner);

  // A reused bag can still carry the connection from its last use; without this, DestoyDrop would
  // run once for each use.
  loot.DestroyLootEvent.DisconnectAll();
  loot.DestroyLootEvent.Connect(*this, &GameDropManager::DestoyDrop);
  _drop[loot.lootId] = loot;
  loot.SetActive(true);
  loot.Spawn();
}

// Grows whatever the pool's entries allow: no loot may be lost for want of a bag. The templates are named as the tags.
Loot& GameDropManager::TakeFromPool(const std::string& tag) {
  ObjectPooler* pool = ObjectPooler::Singleton(GetWorld());
  if (!pool) pool = &GetWorld().Create<ObjectPooler>();
  // The cast throws std::bad_cast if the pool holds something other than a Loot under this tag.
  if (SceneObject* free = pool->GetPooledObject(tag)) return dynamic_cast<Loot&>(*free);
  Loot& made = GetWorld().Instantiate<Loot>(tag);
  // The new bag joins the pool, so later calls can reuse it.
  pool->pooledObjects.emplace_back(made);
  return made;
}

Loot* GameDropManager::Find(uint32_t lootId) const {
  const auto found = _drop.find(lootId);
  return found == _drop.end() ? nullptr : found->second.Get();
}

// An unknown id and a bag closed to this name both give null, so the callers cannot tell them
// apart.
Loot* GameDropManager::FindOpenTo(std::string_view name, uint32_t lootId) const {
  Loot* loot = Find(lootId);
  return loot && loot->IsOpenTo(name) ? loot : nullptr;
}

// Returns a copy of the entries; nullopt means there is no bag for this name, which differs from
// an empty list.
std::optional<std::vector<LootItem>> GameDropManager::TryGetLoot(uint32_t lootId, std::string_view name) const {
  const Loot* loot = FindOpenTo(name, lootId);
  return loot ? std::optional(loot->drop.Items()) : std::nullopt;
}

// Only looks: the entry stays in the bag until TryRemoveItem takes it.
LootItem GameDropManager::TryGetItem(std::string_view name, uint32_t lootId, uint32_t lootItemId) const {
  const Loot* loot = FindOpenTo(name, lootId);
  if (!loot) return LootItem::Empty();
  return SingleOrDefault(loot->drop, [&](const LootItem& entry) { return entry.lootItemId == lootItemId; });
}

int32_t GameDropManager::TryPickGold(std::string_view name, uint32_t lootId) {
  Loot* loot = FindOpenTo(name, lootId);
  if (!loot) return 0;
  // Works on a copy, so that removing entries does not disturb the loop and the sum can still be
  // taken after the bag is gone.
  const auto coins = Where(loot->drop, &LootItem::isCoins);
  for (const LootItem& entry : coins) loot->drop.Remove(entry);
  RemoveIfEmpty(*loot);
  return Sum(coins, &LootItem::amount);
}

// Finds the bag by id alone; the check of the name belongs to TryGetItem. False means that the
// entry is no longer there, so of two takers only the first gets true.
bool GameDropManager::TryRemoveItem(uint32_t lootId, const LootItem& item) {
  Loot* loot = Find(lootId);
  if (!loot || !loot->drop.Remove(item)) return false;
  RemoveIfEmpty(*loot);
  return true;
}

// May end the bag, so callers should not use it afterwards.
void GameDropManager::RemoveIfEmpty(Loot& loot) {
  if (!loot.drop.empty()) return;
  DestoyDrop(loot.lootId);
  loot.Unspawn();
}

}  // namespace morvane
