// Keeps a companion in the world for as long as the player is there and wears a pet.
#pragma once

#include "server/player/player_component.h"
#include "shared/model/item_types.h"

namespace morvane {

class PetController;

class PlayerPet : public PlayerComponent {
 public:
  explicit PlayerPet(Player& player);

 private:
  void Start() override { MatchPetSlot(); }
  void OnDestroy() override { ServerUnSpawnPet(); }
  void MatchPetSlot();
  void ServerSpawnPet();
  void ServerUnSpawnPet();

  Handle<PetController> _pet;
  PetEquipmentType _petId;
};

}  // namespace morvane
