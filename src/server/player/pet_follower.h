// Moves a companion after its owner, and sends a Collector to the owner's coins.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/scene_object.h"

namespace morvane {

class PetController;
class Player;

class PetFollower : public Component {
 public:
  // Places the companion beside its owner.
  PetFollower(PetController& pet, Player& owner);

 private:
  void Awake() override;
  void Update() override;
  void Follow();
  void MoveTo(Vec2 point, float speed);
  void WarpWithOwner(Vec2 position);

  void CollectCoins();
  void Fetch();
  void ForgetLoot();

  PetController& _pet;
  Handle<Player> _owner;
  // By identifier, because the bag's object may be serving as another bag by the time the companion arrives.
  std::optional<uint32_t> _lootToPickUp;
};

}  // namespace morvane
