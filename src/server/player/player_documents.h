// Copies a stored character and its account's storage into a player object, and back.
#pragma once

#include "database/documents/account.h"
#include "database/documents/character.h"

namespace morvane {

class Player;

// For a player object that is still empty. Throws for an unknown item and for a key that is stored twice.
void LoadPlayer(Player& player, const Character& character, const AccountStorage& storage);

// These return the document with the player's present state in it; what a player does not hold stays as it was.
Character PrepareCharacterToSave(const Player& player, Character character);
AccountStorage PrepareStorageToSave(const Player& player, AccountStorage storage);

}  // namespace morvane
