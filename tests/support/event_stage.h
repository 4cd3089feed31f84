// What the tests of the timed events share: the shipped world at a chosen time of day, and ways to force a fight.
#pragma once

#include "shared/monsters/event_objects.h"
#include "support/test_server.h"

namespace morvane {

// That time on the day after `world`'s, so that its clock only ever goes forward.
UtcTime TomorrowAt(const World& world, int hour, int minute);
// The shipped world, started at that UTC time.
TestServerOptions ShippedWorldAt(int hour, int minute);

// One who stands between the two guardians with two invitations each to arena 1 and to castle 2.
TestCharacter EventGoer(std::string name, int level = 30);

// The spawned objects of a type that stand on the events' grounds, in the order they were made.
template <class T>
std::vector<T*> OnEventGrounds(World& world) {
  std::vector<T*> found = world.FindAll<T>();
  std::erase_if(found, [](const T* object) { return object->IsPlaced() || !object->IsSpawned(); });
  return found;
}

void Slay(GameEntity& victim, Player& killer);
// Gives the player more hit points than an event can take.
void Shield(Player& player);
// Breaks every door and crystal in its turn, and returns the boss who then appears.
GameEntity& BreakThroughToBoss(TestServer& server, Player& player);

}  // namespace morvane
