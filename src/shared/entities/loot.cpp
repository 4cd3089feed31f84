/*
 * Runs a dropped bag's life on the server: reserved for its owners, then open to all, then
 * removed. A client's copy just stops its own stepping.
 */
#include "shared/entities/loot.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace morvane {
namespace {

constexpr double kOwnedSeconds = 29;
// Both times count from the spawn: a bag spawned at 100 opens to everyone at 129 and goes at 160.
constexpr double kLifeSeconds = 60;
constexpr float kRadius = 0.1f;

}  // namespace

bool Loot::IsOpenTo(std::string_view nickname) const {
  // An empty list means open to anyone, which is why Update clears it to end the reservation.
  return lootOwners.empty() || std::ranges::count(lootOwners, nickname) > 0;
}

uint8_t Loot::DropRarity() const {
  for (const LootItem& entry : drop) {
    // The first entry that is not Normal decides, and later ones are not looked at.
    if (entry.gameItem.rarity != RarityType::Ids::Normal) return entry.gameItem.rarity;
  }
  return RarityType::Ids::Normal;
}

void Loot::Unspawn() {
  if (!ServerOnly()) return;
  SetActive(false);
  NetworkObject::Unspawn();
}

// Collector pets find bags by this shape.
void Loot::Awake() {
  if (IsServer()) Attach<Collider>(*this, Layer::Default, Shape::Circle(kRadius));
}

void Loot::Update() {
  if (IsClient()) return SetStepping(Phase::Frame, false);

  const double now = GetWorld().NetworkTime();
  if (!lootOwners.empty() && now >= spawnTime + kOwnedSeconds) lootOwners.Clear();
  if (now >= spawnTime + kLifeSeconds) {
    DestroyLootEvent.Emit(lootId);
    Unspawn();
  }
}

}  // namespace morvane
