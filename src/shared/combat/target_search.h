// Whom an area attack reaches: the entities that the player may attack and that no wall hides from its origin.
#pragma once

#include <vector>

#include "platform/core/vec2.h"

namespace morvane {

class GameEntity;
class Player;

// Both test the entities' shapes, not their positions. The pointers hold until the end of the frame.
std::vector<GameEntity*> GetCircleAttackTargets(const Player& player, Vec2 centre, float radius);
// Nearest to the start first.
std::vector<GameEntity*> GetLineAttackTargets(const Player& player, Vec2 start, Vec2 end);

}  // namespace morvane
