/*
 * A circle around a monster that reports the players inside it to that monster.
 */
#include "shared/monsters/aggro_area.h"

#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane {

AggroArea::AggroArea(Monster& owner, float radius)
    : Trigger(owner, Layer::Player, Shape::Circle(radius)), _owner(owner) {
  Entered.Connect(*this, &AggroArea::Notice);
  // Stayed is connected too, so a player already inside can still be noticed after the moment of
  // entering.
  Stayed.Connect(*this, &AggroArea::Notice);
}

bool AggroArea::IsWatching() const { return _owner.IsLookingForTarget(); }

void AggroArea::Notice(Collider& collider) {
  auto* player = dynamic_cast<Player*>(&collider.Object());
  // Nearness is not enough: the player must also be in the monster's scene.
  if (player && player->SceneName() == _owner.SceneName()) _owner.OnAggro(*player);
}

}  // namespace morvane
