/*
 * Each update either walks the companion to the bag in `_lootToPickUp` or keeps it near its owner.
 * A Collector's timer fills that field with a bag in which the owner has coins, and Fetch empties
 * it on arrival, as does a warp of the owner's. The pick-up itself goes through the owner's
 * PlayerPickUp.
 */
#include "server/player/pet_follower.h"

#include "platform/physics/physics.h"
#include "server/loot/game_drop_manager.h"
#include "server/player/player_pick_up.h"
#include "server/player/player_travel.h"
#include "shared/entities/loot.h"
#include "shared/model/collections.h"
#include "shared/player/pet_controller.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr Vec2 kBesideOwner{-0.75f, 0};
constexpr float kCloseEnough = 1, kFarBehind = 3.5f;
constexpr float kStrollSpeed = 3, kCatchUpSpeed = 4, kFetchSpeed = 6.5f;
constexpr double kFirstSearchDelay = 2, kSearchPeriod = 1;
constexpr float kSearchRadius = 6;

LootItem CoinsOf(const Loot& loot) { return SingleOrDefault(loot.drop.Items(), &LootItem::isCoins); }

}  // namespace

PetFollower::PetFollower(PetController& pet, Player& owner) : Component(pet), _pet(pet), _owner(owner) {
  // This is 0.75 from the point that Follow steers for, within `kCloseEnough`, so the companion
  // rests here until the owner moves.
  pet.SetPosition(owner.Position() + kBesideOwner + PetController::ShiftOf(owner.Pet()));
  pet.ownerName = owner.Nickname();
  owner.Get<PlayerTravel>().Warped.Connect(*this, &PetFollower::WarpWithOwner);
}

// Another kind of pet gets another companion, so a Collector stays one for life.
void PetFollower::Awake() {
  if (_owner->Pet().IsCollectorPet()) Repeat(kFirstSearchDelay, kSearchPeriod, [this] { CollectCoins(); });
}

void PetFollower::Update() { _lootToPickUp ? Fetch() : Follow(); }

void PetFollower::Follow() {
  const Vec2 point = _owner->Position() + PetController::ShiftOf(_owner->Pet());
  const float distance = Distance(_pet.Position(), point);
  // It stands still below a distance of 1, strolls from 1 and hurries from 3.5 on.
  if (distance >= kCloseEnough) MoveTo(point, distance >= kFarBehind ? kCatchUpSpeed : kStrollSpeed);
}

void PetFollower::MoveTo(Vec2 point, float speed) {
  _pet.SetPosition(MoveTowards(_pet.Position(), point, speed * GetWorld().DeltaTime()));
}

void PetFollower::WarpWithOwner(Vec2 position) {
  // Otherwise the companion would set out from the new place for a bag near the old one.
  ForgetLoot();
  _pet.Teleport(position);
}

void PetFollower::CollectCoins() {
  // One bag at a time: a new target would replace the one it is walking to.
  if (_lootToPickUp) return;
  for (const Collider* collider :
       GetWorld().GetPhysics().OverlapCircle(_pet.Position(), kSearchRadius, Layer::Default)) {
    const auto* loot = dynamic_cast<const Loot*>(&collider->Object());
    // Passes over bags that do not list the owner by name, which includes any without owners, and
    // bags without coins.
    if (!loot || !loot->lootOwners.Contains(_owner->Nickname()) || !CoinsOf(*loot).isCoins) continue;
    _lootToPickUp = loot->lootId.Get();
    _pet.lootTarget = loot->Position();
    return;
  }
}

void PetFollower::Fetch() {
  if (Distance(_pet.Position(), _pet.lootTarget) > kCloseEnough) return MoveTo(_pet.lootTarget, kFetchSpeed);
  // The bag is looked up afresh, since it may have been emptied or removed during the walk.
  const Loot* loot = GameDropManager::Singleton(GetWorld())->Find(*_lootToPickUp);
  const LootItem coins = loot ? CoinsOf(*loot) : LootItem::Empty();
  if (coins.isCoins) _owner->Get<PlayerPickUp>().ServerPickItem(*_lootToPickUp, coins.lootItemId);
  ForgetLoot();
  // Taken on every arrival, whether or not the coins were still there.
  _owner->ServerTakePetLife();
}

void PetFollower::ForgetLoot() {
  _lootToPickUp.reset();
  _pet.lootTarget = Vec2{0, 0};
}

}  // namespace morvane
