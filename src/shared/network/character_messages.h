// The lobby's messages: listing, creating, deleting and selecting characters, and entering the world.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace morvane {

// Carries no id: selecting and deleting refer to a character by a name, too.
struct CharacterPacket {
  std::string name;
  int32_t level = 0;
  std::string sprite;
  MORVANE_FIELDS(name, level, sprite)

  bool operator==(const CharacterPacket&) const = default;
};

struct LoadCharactersMessage {
  MORVANE_MESSAGE(LoadCharactersMessage)
};

struct LoadCharactersResponseMessage {
  Array<CharacterPacket> characterPackets;
  MORVANE_MESSAGE(LoadCharactersResponseMessage, characterPackets)
};

struct CharacterCreateMessage {
  Text name;
  // A plain byte, so the type admits any value from 0 to 255 and the receiver has to check that it
  // stands for a weapon.
  uint8_t startingWeaponType = 0;
  Text spriteName;
  MORVANE_MESSAGE(CharacterCreateMessage, name, startingWeaponType, spriteName)
};

// Doesn't say which character was made; the list has to be loaded again to see it.
struct CharacterCreateResponseMessage {
  bool isSuccess = false;
  Text message;
  MORVANE_MESSAGE(CharacterCreateResponseMessage, isSuccess, message)
};

struct CharacterSelectMessage {
  Text name;
  MORVANE_MESSAGE(CharacterSelectMessage, name)
};

// Has no text for a refusal, unlike the answer to creating; the two names matter only on success.
struct CharacterSelectResponseMessage {
  bool isSuccess = false;
  Text sceneName;
  Text characterName;
  MORVANE_MESSAGE(CharacterSelectResponseMessage, isSuccess, sceneName, characterName)
};

struct ClientSceneLoadedMessage {
  Text characterName;
  MORVANE_MESSAGE(ClientSceneLoadedMessage, characterName)
};

struct DeleteCharacteMessage {
  Text name;
  MORVANE_MESSAGE(DeleteCharacteMessage, name)
};

// Carries no result, so the message itself doesn't tell whether a character is gone.
struct DeleteCharacteResponseMessage {
  MORVANE_MESSAGE(DeleteCharacteResponseMessage)
};

}  // namespace morvane
