// What the lobby's character list shows of a stored character.
#pragma once

#include "database/documents/character.h"
#include "shared/network/character_messages.h"

namespace morvane::CharacterPacketMapper {

inline CharacterPacket Map(const Character& character) {
  return {character.Name, character.Level, character.Sprite.value_or("")};
}

}  // namespace morvane::CharacterPacketMapper
