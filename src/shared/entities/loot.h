// A pile of coins or a chest on the ground: its owners' alone at first, then anybody's, and gone after a minute.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/network_object.h"
#include "shared/items/loot_item.h"

namespace morvane {

class Loot : public NetworkObject {
 public:
  // The values of lootType.
  static constexpr uint8_t kGold = 0, kChest = 1;

  Synced<uint32_t> lootId{*this};
  Synced<uint8_t> lootType{*this};
  Synced<double> spawnTime{*this};
  SyncedList<LootItem> drop{*this};
  // Nicknames; empty when anybody may take from it.
  SyncedList<std::string> lootOwners{*this};

  bool IsOpenTo(std::string_view nickname) const;
  // The rarity identifier of the first entry above Normal, which decides the look of a chest.
  uint8_t DropRarity() const;

  // Server: takes it from the clients and hands it back to the pool, empty.
  void Unspawn();

  // Server: it has expired. Carries its lootId.
  Signal<uint32_t> DestroyLootEvent;

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace morvane
