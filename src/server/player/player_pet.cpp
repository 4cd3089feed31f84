#include "server/player/player_pet.h"

#include "platform/core/world.h"
#include "server/player/pet_follower.h"
#include "shared/player/pet_controller.h"
#include "shared/player/player.h"

namespace morvane {

PlayerPet::PlayerPet(Player& player) : PlayerComponent(player) {
  player.EquipmentChanged().Connect(*this, &PlayerPet::MatchPetSlot);
}

// A player that is still being loaded gets no companion, so a failed load leaves none behind.
void PlayerPet::MatchPetSlot() {
  if (!_player.IsSpawned() || _player.Pet().PetType() == _petId) return;
  ServerUnSpawnPet();
  if (_player.Pet().IsPet()) ServerSpawnPet();
}

void PlayerPet::ServerSpawnPet() {
  _petId = _player.Pet().PetType();
  _pet = GetWorld().Instantiate<PetController>(_player.Values().Get<std::string>("pet"));
  Attach<PetFollower>(*_pet, _player);
  _pet->MoveToScene(_player.SceneName());
  _pet->Spawn();
}

void PlayerPet::ServerUnSpawnPet() {
  if (_pet) _pet->Destroy();
  _pet = nullptr;
  _petId = PetEquipmentType::None;
}

}  // namespace morvane
