// What the server's services give to every monster of a world, `world.Shared<MonsterServices>()`.
#pragma once

#include "platform/core/signal.h"
#include "platform/core/vec2.h"

namespace morvane {

class GameEntity;
class Monster;

// Which rates and pools a monster's loot is rolled from.
enum class DropSystemKind { Ordinary, Boss, DevilArenaBoss, Eikthyrnir, Cerber, Odin, BabaYaga, Lich };

struct MonsterServices {
  // A monster copies it when it starts.
  float experienceBonus = 1;

  // A dying monster asks for one bag: its owner, if any, and where it lies relative to the monster.
  Signal<GameEntity*, Monster&, Vec2> BagRequested;
};

}  // namespace morvane
