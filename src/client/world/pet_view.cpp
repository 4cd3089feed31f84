/*
 * Finds the owner by name at each draw and shows the pet they wear, facing where it is heading;
 * without an online owner or a worn pet, nothing is drawn.
 */
#include "client/world/pet_view.h"

#include <fmt/format.h>

#include "shared/player/pet_controller.h"
#include "shared/player/player.h"

namespace morvane {

PetView::PetView(PetController& pet) : View(pet), _pet(pet) {}

void PetView::Draw(Canvas& canvas) {
  constexpr float kRestingDistance = 1.1f;
  const Player* owner = Player::OnlinePlayers(GetWorld()).Find(_pet.ownerName.Get());
  if (!owner || owner->Pet().IsEmpty()) return;
  // A target at the origin means there is no loot to fetch.
  const bool fetching = _pet.lootTarget.Get() != Vec2{0, 0};
  const Vec2 aim = fetching ? _pet.lootTarget.Get() : owner->Position() + PetController::ShiftOf(owner->Pet());
  // Within 1.1 of its aim it counts as arrived.
  const char* clip = Distance(aim, _pet.Position()) > kRestingDistance ? "walk" : "idle";

  SpriteDraw picture =
      Standing(FindSprite(fmt::format("Sprites/Pets/{}/{}", owner->Pet().Name(), clip)), Age(), _pet.Position());
  picture.mirrored = aim.x < _pet.Position().x;
  canvas.Draw(picture);
}

}  // namespace morvane
