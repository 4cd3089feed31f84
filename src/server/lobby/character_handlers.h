// The way from a login to the world and back: listing, creating, deleting and selecting characters, entry and logout.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "platform/net/ids.h"
#include "platform/net/message_handlers.h"
#include "platform/store/object_id.h"
#include "server/host/server_manager.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"

namespace morvane {

struct AccountStorage;
struct Character;

class CharacterHandlers : public Component {
 public:
  explicit CharacterHandlers(ServerManager& manager);

  // For giving up what is held under the character's name, before somebody else can take that name.
  // A handler's failure calls the deletion off.
  Signal<const Character&> DeletingCharacter;

 private:
  template <class Message>
  using Handler = Routine (CharacterHandlers::*)(ConnectionId, Message);

  void RegisterHandlers();
  template <class Message>
  void HandleInTurn(Handler<Message> handler, Access access = Access::Authenticated);
  Routine AnswerInTurn(ConnectionId connection);
  // Answers the request, or with "Server is busy, try again" when the database fails it.
  template <class Message>
  Routine Answer(Handler<Message> handler, ConnectionId connection, Message message);
  std::optional<ObjectId> AccountOf(ConnectionId connection) const;

  Routine LoadCharactersMessageHandler(ConnectionId connection, LoadCharactersMessage);
  Routine CharacterCreateMessageHandler(ConnectionId connection, CharacterCreateMessage message);
  Routine DeleteCharacteMessageHandler(ConnectionId connection, DeleteCharacteMessage message);
  Routine CharacterSelectMessageHandler(ConnectionId connection, CharacterSelectMessage message);
  Routine ClientSceneLoadedMessageHandler(ConnectionId connection, ClientSceneLoadedMessage message);
  void LogoutMessageHandler(ConnectionId connection, const LogoutMessage&);

  void EnterWorld(ConnectionId connection, const Character& character, const AccountStorage& storage);

  // What each connection has asked, the first being answered now.
  std::map<ConnectionId, std::deque<std::function<Routine()>>> _requests;
  int _loginCount = 0;
};

}  // namespace morvane
