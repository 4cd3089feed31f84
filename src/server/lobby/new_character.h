// What a character is when it has just been created.
#pragma once

#include <string>

#include "database/documents/character.h"
#include "database/starting_state.h"

namespace morvane {

// All zeros, and so no weapon, for a weapon type that is no class.
StartingState GetStartingState(uint8_t weaponTypeId);

// Not stored yet.
Character NewCharacter(ObjectId accountId, std::string name, uint8_t weaponTypeId, std::string sprite);

}  // namespace morvane
