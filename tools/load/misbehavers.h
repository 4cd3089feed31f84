// Players of the siege who misbehave once in the world: they chat at full speed, ask for their market's proceeds, the
// online players' board or their character list as fast as they can, or stop reading what the server sends them, all
// in the town square, beside one another.
#pragma once

#include <vector>

#include "database/documents/character.h"
#include "load/swarm.h"

namespace morvane::load {

// To be stored with the others before the server starts.
std::vector<Character> MisbehavingCharacters();
std::vector<Swarm::Member> Misbehavers();

}  // namespace morvane::load
