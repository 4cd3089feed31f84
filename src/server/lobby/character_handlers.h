// The way from a login to the world and back: listing, creating, deleting and selecting characters, entry and logout.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "database/store_jobs.h"
#include "database/write_batch.h"
#include "platform/core/scheduler.h"
#include "platform/net/ids.h"
#include "platform/net/message_handlers.h"
#include "platform/store/object_id.h"
#include "server/host/server_manager.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"

namespace morvane {

class RequestRates;
struct AccountStorage;
struct Character;

// What else the deletion of a character ends, as the handlers of DeletingCharacter fill it in.
struct CharacterDeletion {
  // Lanes whose earlier jobs the deletion follows, besides those of the account and of the name.
  StoreLanes lanes;
  // Run in the deletion's job on a database thread, before its batch is written, to which they add their writes.
  std::vector<std::function<void(WriteBatch&)>> inStore;
  // Run in the world once the batch is stored.
  std::vector<std::function<void()>> stored;
};

class CharacterHandlers : public Component {
 public:
  // A crowd that logs in at once, after a restart, enters a few a step, in the order its entries were read, so that
  // no step carries the loading and first sight of them all.
  static constexpr int kMostEntriesAStep = 5;

  explicit CharacterHandlers(ServerManager& manager);

  // For giving up what is held under the character's name, before somebody else can take that name, in the
  // deletion's own batch. A handler's failure calls the deletion off.
  Signal<const Character&, CharacterDeletion&> DeletingCharacter;

 private:
  template <class Message>
  using Handler = Routine (CharacterHandlers::*)(ConnectionId, Message);

  void RegisterHandlers();
  template <class Message>
  void HandleInTurn(Handler<Message> handler, Access access = Access::Authenticated);
  Routine AnswerInTurn(ConnectionId connection);

  // Goes on at once while the lobby has room in the database and nobody waits for it; otherwise once the connections
  // that came before have had theirs, so that each connection gets its share and a crowd's requests never fill the
  // database's queue before the logins.
  struct StoreTurn : std::suspend_always {
    CharacterHandlers& handlers;
    bool await_ready() const { return handlers.TakeStoreTurn(); }
    void await_suspend(Routine::Frame frame) const;
  };
  bool TakeStoreTurn();
  void EndStoreTurn();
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

  // Goes on at once while this step has room for another entry and nobody waits; otherwise in a later step, in turn.
  struct EntryTurn : std::suspend_always {
    CharacterHandlers& handlers;
    bool await_ready() const { return handlers.TakeEntryTurn(); }
    void await_suspend(Routine::Frame frame) const;
  };
  bool TakeEntryTurn();
  Routine AdmitWaitingEntries();

  RequestRates& _rates;
  // What each connection has asked, the first being answered now.
  std::map<ConnectionId, std::deque<std::function<Routine()>>> _requests;
  // Requests being answered, and the connections whose next one waits for its turn, in the order they came.
  int _inStore = 0;
  std::deque<std::weak_ptr<RunningRoutine>> _waitingTurns;
  bool _givingTurns = false;
  int _loginCount = 0;
  std::deque<std::weak_ptr<RunningRoutine>> _waitingEntries;
  RoutineHandle _admitter;
  uint64_t _entryFrame = 0;
  int _entriesInFrame = 0;
};

}  // namespace morvane
