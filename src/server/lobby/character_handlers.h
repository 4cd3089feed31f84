// The way from a login to the world and back: listing, creating, deleting and selecting characters, entry and logout.
#pragma once

#include <optional>

#include "platform/net/ids.h"
#include "platform/net/message_handlers.h"
#include "platform/store/object_id.h"
#include "server/host/server_manager.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"

namespace morvane {

struct Character;

class CharacterHandlers : public Component {
 public:
  explicit CharacterHandlers(ServerManager& manager);

  // For giving up what is held under the character's name, before somebody else can take that name.
  // A handler's failure calls the deletion off.
  Signal<const Character&> DeletingCharacter;

 private:
  template <class Message>
  using Handler = void (CharacterHandlers::*)(ConnectionId, const Message&);

  void RegisterHandlers();
  template <class Message>
  void HandleOneFrameLater(Handler<Message> handler, Access access = Access::Authenticated);
  std::optional<ObjectId> AccountOf(ConnectionId connection) const;
  std::optional<Character> OwnCharacter(ConnectionId connection, const Text& name) const;

  void LoadCharactersMessageHandler(ConnectionId connection, const LoadCharactersMessage&);
  void CharacterCreateMessageHandler(ConnectionId connection, const CharacterCreateMessage& message);
  void DeleteCharacteMessageHandler(ConnectionId connection, const DeleteCharacteMessage& message);
  void CharacterSelectMessageHandler(ConnectionId connection, const CharacterSelectMessage& message);
  void ClientSceneLoadedMessageHandler(ConnectionId connection, const ClientSceneLoadedMessage& message);
  void LogoutMessageHandler(ConnectionId connection, const LogoutMessage&);

  bool TryEnter(ConnectionId connection, const Text& characterName);
  void EnterWorld(ConnectionId connection, const Character& character);

  int _loginCount = 0;
};

}  // namespace morvane
