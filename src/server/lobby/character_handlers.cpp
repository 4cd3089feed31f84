#include "server/lobby/character_handlers.h"

#include "database/account_claims.h"
#include "database/mappers/character_packet_mapper.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "platform/net/network_server.h"
#include "server/economy/market_manager.h"
#include "server/host/request_rates.h"
#include "server/lobby/lobby.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/lobby/new_character.h"
#include "server/player/final_saves.h"
#include "server/player/player_looks.h"
#include "server/player/player_session.h"
#include "shared/model/collections.h"
#include "shared/network/cryptography_service.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr size_t kMostCharactersOfAnAccount = 5;

constexpr char kBusy[] = "Server is busy, try again";
constexpr char kNotInLobby[] = "Cannot find connection in lobby";

// The answer to a request that the database failed, or that came too often. Where the request's own reply has no
// text, a refused login carries it: every panel of the lobby shows that text, and it changes nothing on a client that
// has logged in. An entry has no answer but the end of its connection, which takes the client off its loading screen.
template <class Message>
void AnswerRefused(NetworkServer& server, ConnectionId connection, std::string_view why) {
  if constexpr (std::is_same_v<Message, ClientSceneLoadedMessage>) {
    if (!server.PlayerOf(connection)) return server.Disconnect(connection);
  } else if constexpr (std::is_same_v<Message, CharacterCreateMessage>) {
    return server.Send(connection, CharacterCreateResponseMessage{false, std::string(why)});
  } else if constexpr (std::is_same_v<Message, CharacterSelectMessage>) {
    server.Send(connection, CharacterSelectResponseMessage{});
  } else if constexpr (std::is_same_v<Message, DeleteCharacteMessage>) {
    // The client lists the characters again, and so shows whether the deletion was done.
    server.Send(connection, DeleteCharacteResponseMessage{});
  }
  server.Send(connection, LoginResponseMessage{CryptographyService::NewGuid(), false, std::string(why)});
}

// Such a name would show as another's, or break the lines and commands of whoever prints it.
const char* BadNameCharacters(std::string_view name) {
  if (Trim(name).size() != name.size()) return "Character name cannot begin or end with a space!";
  if (HasControlCharacter(name)) return "Character name cannot hold control characters!";
  if (HasInvisibleCharacter(name)) return "Character name cannot hold invisible characters!";
  return nullptr;
}

AccountStorage StorageOf(ObjectId accountId) {
  if (auto stored = AccountStorageRepository::GetByAccountId(accountId)) return *stored;
  AccountStorage storage;
  storage.AccountId = accountId;
  return AccountStorageRepository::Create(storage);
}

// A client that sends more before its answers come back is not an honest one.
constexpr size_t kMostWaitingRequests = 8;
// The lobby's requests in the database at once, of all connections.
constexpr int kMostInStore = 8;

using Waiting = std::deque<std::weak_ptr<RunningRoutine>>;

// Suspends the frame's routine behind those that wait already.
void WaitBehind(Routine::Frame frame, Waiting& waiting) {
  RunningRoutine& running = *frame.promise().running;
  running.SuspendAt(frame);
  waiting.push_back(running.weak_from_this());
}

// Counts and resumes the first of those that wait whose routine still runs, and answers whether there was one.
bool ResumeFirst(Waiting& waiting, int& count) {
  while (!waiting.empty()) {
    const std::shared_ptr<RunningRoutine> first = waiting.front().lock();
    waiting.pop_front();
    if (!first || first->IsStopped()) continue;
    ++count;
    first->Resume();
    return true;
  }
  return false;
}

}  // namespace

CharacterHandlers::CharacterHandlers(ServerManager& manager)
    : Component(manager), _rates(Require<RequestRates>(manager)) {
  manager.RegisteringHandlers.Connect(*this, &CharacterHandlers::RegisterHandlers);
}

template <class Message>
void CharacterHandlers::HandleInTurn(Handler<Message> handler, Access access) {
  const auto take = [this, handler](ConnectionId connection, const Message& message) {
    const auto asked = _requests.find(connection);
    if ((asked != _requests.end() && asked->second.size() >= kMostWaitingRequests) ||
        !_rates.Admits(connection, RequestKind::Lobby)) {
      return AnswerRefused<Message>(GetWorld().Server(), connection, kTooOften);
    }
    auto& waiting = _requests[connection];
    waiting.push_back([this, handler, connection, message] { return Answer(handler, connection, message); });
    if (waiting.size() == 1) StartRoutine(AnswerInTurn(connection));
  };
  GetWorld().Server().RegisterHandler<Message>(*this, take, access);
}

// One request of a connection at a time, so that its answers leave in the order it asked.
Routine CharacterHandlers::AnswerInTurn(ConnectionId connection) {
  while (!_requests[connection].empty()) {
    co_await StoreTurn{{}, *this};
    Routine answer = _requests[connection].front()();
    co_await answer;
    EndStoreTurn();
    _requests[connection].pop_front();
  }
  _requests.erase(connection);
}

bool CharacterHandlers::TakeStoreTurn() {
  if (!_waitingTurns.empty() || _inStore >= kMostInStore) return false;
  ++_inStore;
  return true;
}

void CharacterHandlers::StoreTurn::await_suspend(Routine::Frame frame) const {
  WaitBehind(frame, handlers._waitingTurns);
}

void CharacterHandlers::EndStoreTurn() {
  --_inStore;
  // A request that ends without the database hands its turn on from inside this loop, which goes on with it.
  if (std::exchange(_givingTurns, true)) return;
  while (_inStore < kMostInStore && ResumeFirst(_waitingTurns, _inStore)) {
  }
  _givingTurns = false;
}

template <class Message>
Routine CharacterHandlers::Answer(Handler<Message> handler, ConnectionId connection, Message message) {
  try {
    Routine answer = (this->*handler)(connection, std::move(message));
    co_await answer;
  } catch (const std::exception& failure) {
    Log::Error("{} could not be answered: {}", Message::kMessageName, failure.what());
    AnswerRefused<Message>(GetWorld().Server(), connection, kBusy);
  }
}

void CharacterHandlers::RegisterHandlers() {
  GetWorld().Server().RegisterHandler<LogoutMessage>(*this, &CharacterHandlers::LogoutMessageHandler);
  HandleInTurn(&CharacterHandlers::LoadCharactersMessageHandler, Access::Anyone);
  HandleInTurn(&CharacterHandlers::CharacterCreateMessageHandler);
  HandleInTurn(&CharacterHandlers::DeleteCharacteMessageHandler);
  HandleInTurn(&CharacterHandlers::CharacterSelectMessageHandler);
  HandleInTurn(&CharacterHandlers::ClientSceneLoadedMessageHandler);
}

std::optional<ObjectId> CharacterHandlers::AccountOf(ConnectionId connection) const {
  return GetWorld().Shared<Lobby>().AccountOf(connection);
}

Routine CharacterHandlers::LoadCharactersMessageHandler(ConnectionId connection, LoadCharactersMessage) {
  const auto accountId = AccountOf(connection);
  if (!accountId) co_return;
  const auto list = [accountId = *accountId] { return CharacterRepository::GetByAccountId(accountId); };
  const std::vector<Character> characters = co_await InStore(AccountLane(*accountId), list);
  GetWorld().Server().Send(connection, LoadCharactersResponseMessage{Select(characters, CharacterPacketMapper::Map)});
}

Routine CharacterHandlers::CharacterCreateMessageHandler(ConnectionId connection, CharacterCreateMessage message) {
  constexpr int kLongestName = BaseConstants::CharacterNameMaxLenght;
  NetworkServer& server = GetWorld().Server();
  const auto refuse = [&](std::string why) {
    server.Send(connection, CharacterCreateResponseMessage{false, std::move(why)});
  };
  const auto accountId = AccountOf(connection);
  const std::string name = message.name.value_or("");
  const std::string sprite = message.spriteName.value_or("");

  if (!accountId) {
    refuse(kNotInLobby);
    co_return;
  }
  if (Utf16Length(name) > kLongestName) {
    refuse(fmt::format("Character name is too long! (max {} letters)", kLongestName));
    co_return;
  }
  if (IsBlank(name)) {
    refuse("Character name cannot be empty!");
    co_return;
  }
  if (const char* why = BadNameCharacters(name)) {
    refuse(why);
    co_return;
  }
  if (!IsPlayerLook(GetWorld(), sprite)) {
    refuse("Unknown appearance!");
    co_return;
  }

  enum class Made { Yes, NameTaken, AccountFull, HeldElsewhere };
  // On the lanes of the name and of the account, so that neither can be taken twice meanwhile; and only while this
  // server holds the account, whose lane then orders every creation of its characters.
  const auto create = [character = NewCharacter(*accountId, name, message.startingWeaponType, sprite),
                       address = MorvaneNetworkManager::Singleton()->networkAddress,
                       now = GetWorld().UtcNow()]() mutable {
    if (CharacterRepository::GetByName(character.Name)) return Made::NameTaken;
    if (CharacterRepository::GetByAccountId(character.AccountId).size() >= kMostCharactersOfAnAccount) {
      return Made::AccountFull;
    }
    WriteBatch writes;
    try {
      if (!AccountClaims::HeldBy(writes, character.AccountId, address, now).Create(character).TryCommit()) {
        return Made::HeldElsewhere;
      }
    } catch (const StoreDuplicate&) {
      return Made::NameTaken;  // by another server, meanwhile
    }
    return Made::Yes;
  };
  StoreLanes lanes{AccountLane(*accountId), NameLane(name)};
  const Made made = co_await InStore(std::move(lanes), create);
  if (made == Made::NameTaken) {
    refuse("Character with " + name + " name already exists!");
    co_return;
  }
  if (made == Made::AccountFull) {
    refuse(fmt::format("You cannot have more than {} characters!", kMostCharactersOfAnAccount));
    co_return;
  }
  // The connection is in this lobby no longer than this server holds its account.
  if (made == Made::HeldElsewhere) {
    Log::Warning("{} is not created: another server holds the account now", name);
    refuse(kNotInLobby);
    co_return;
  }
  server.Send(connection, CharacterCreateResponseMessage{true, std::nullopt});
}

Routine CharacterHandlers::DeleteCharacteMessageHandler(ConnectionId connection, DeleteCharacteMessage message) {
  const auto accountId = AccountOf(connection);
  if (!accountId || GetWorld().Server().PlayerOf(connection) || !message.name) co_return;
  const auto find = [accountId = *accountId, name = *message.name] {
    return CharacterRepository::GetByName(accountId, name);
  };
  if (const auto character = co_await InStore(AccountLane(*accountId), find)) {
    CharacterDeletion deletion;
    DeletingCharacter.EmitOrThrow(*character, deletion);
    WriteBatch writes;
    MarketManager::RemoveOwner(character->Name, writes);
    // Only while this server holds the account: one taken for gone may still have the connection in its lobby,
    // while the character plays on elsewhere.
    const auto remove = [accountId = *accountId, name = character->Name, writes, ends = deletion.inStore,
                         address = MorvaneNetworkManager::Singleton()->networkAddress,
                         now = GetWorld().UtcNow()]() mutable {
      for (const auto& end : ends) end(writes);
      return CharacterRepository::DeleteByName(accountId, name,
                                               std::move(AccountClaims::HeldBy(writes, accountId, address, now)));
    };
    StoreLanes lanes = std::move(deletion.lanes);
    lanes.push_back(AccountLane(*accountId));
    lanes.push_back(NameLane(character->Name));
    if (co_await InStore(std::move(lanes), remove)) {
      MarketManager::Singleton(GetWorld())->ForgetOwner(character->Name);
      for (const auto& stored : deletion.stored) Guard(stored);
    } else {
      Log::Warning("{} is not deleted: another server holds the account now", character->Name);
    }
  }
  GetWorld().Server().Send(connection, DeleteCharacteResponseMessage{});
}

Routine CharacterHandlers::CharacterSelectMessageHandler(ConnectionId connection, CharacterSelectMessage message) {
  const auto accountId = AccountOf(connection);
  if (!accountId) co_return;
  CharacterSelectResponseMessage reply;
  if (message.name) {
    const auto find = [accountId = *accountId, name = *message.name] {
      return CharacterRepository::GetByName(accountId, name);
    };
    if (const auto character = co_await InStore(AccountLane(*accountId), find)) {
      reply = {true, character->Map, character->Name};
    }
  }
  GetWorld().Server().Send(connection, reply);
}

// No message refuses an entry, and only the end of its connection takes a client off its loading screen.
Routine CharacterHandlers::ClientSceneLoadedMessageHandler(ConnectionId connection, ClientSceneLoadedMessage message) {
  NetworkServer& server = GetWorld().Server();
  const auto accountId = AccountOf(connection);
  if (!server.IsConnected(connection) || server.PlayerOf(connection)) co_return;
  // Two characters of one account in the world at once could each take the same things out of its storage, and one
  // whose final save is not yet stored would enter on old documents. On another server, the account's claim keeps it.
  const FinalSaves& saves = *FinalSaves::Singleton(GetWorld());
  if (!accountId || !message.characterName || Player::OnlinePlayers().Contains(*message.characterName) ||
      PlayerSession::PlaysOn(GetWorld(), *accountId) || saves.Holds(*accountId)) {
    server.Disconnect(connection);
    co_return;
  }

  struct Entry {
    Character character;
    AccountStorage storage;
  };
  struct Entering {
    Lobby& lobby;
    ObjectId accountId;
    Entering(Lobby& entries, ObjectId account) : lobby(entries), accountId(account) { lobby.BeginEntry(accountId); }
    ~Entering() { lobby.EndEntry(accountId); }
  } entering(GetWorld().Shared<Lobby>(), *accountId);
  // Marks the character online in the database while this server still holds the account. What another server that
  // held it before marked online, and never saved, is this one's now.
  const auto mark = [accountId = *accountId, name = *message.characterName, now = GetWorld().UtcNow(),
                     address = MorvaneNetworkManager::Singleton()->networkAddress]() -> std::optional<Entry> {
    std::optional<Character> character = CharacterRepository::GetByName(accountId, name);
    if (!character) return std::nullopt;
    character->Online = true;
    character->LoginTime = now;
    character->Server = address;
    WriteBatch writes;
    if (!AccountClaims::HeldBy(writes, accountId, address, now).Update(*character).TryCommit()) {
      Log::Warning("{} cannot enter the world: another server holds the account", name);
      return std::nullopt;
    }
    return Entry{*character, StorageOf(accountId)};
  };
  std::optional<Entry> entry;
  try {
    entry = co_await InStore(AccountLane(*accountId), mark);
  } catch (const std::exception& failure) {
    Log::Error("{} cannot enter the world: {}", *message.characterName, failure.what());
  }
  if (!entry) {
    server.Disconnect(connection);
    co_return;
  }

  const auto stayOffline = [&] {
    FinalSaves::Singleton()->Write(entry->character.Name, entry->character.AccountId,
                                   WriteBatch().Set(entry->character.Id, &Character::Online, false));
    server.Disconnect(connection);
  };
  co_await EntryTurn{{}, *this};
  // A player may close the game on its loading screen: nothing has failed then.
  if (!server.IsConnected(connection) || server.PlayerOf(connection)) {
    Log::Info("{} left before entering the world", entry->character.Name);
    stayOffline();
    co_return;
  }
  try {
    EnterWorld(connection, entry->character, entry->storage);
  } catch (const std::exception& failure) {
    Log::Error("{} cannot enter the world: {}", entry->character.Name, failure.what());
    stayOffline();
  }
}

bool CharacterHandlers::TakeEntryTurn() {
  if (const uint64_t frame = GetWorld().FrameCount(); std::exchange(_entryFrame, frame) != frame) _entriesInFrame = 0;
  if (!_waitingEntries.empty() || _entriesInFrame >= kMostEntriesAStep) return false;
  ++_entriesInFrame;
  return true;
}

void CharacterHandlers::EntryTurn::await_suspend(Routine::Frame frame) const {
  WaitBehind(frame, handlers._waitingEntries);
  if (!handlers._admitter.IsRunning()) handlers._admitter = handlers.StartRoutine(handlers.AdmitWaitingEntries());
}

Routine CharacterHandlers::AdmitWaitingEntries() {
  while (!_waitingEntries.empty()) {
    co_await NextFrame{};
    _entryFrame = GetWorld().FrameCount();
    _entriesInFrame = 0;
    while (_entriesInFrame < kMostEntriesAStep && ResumeFirst(_waitingEntries, _entriesInFrame)) {
    }
  }
}

void CharacterHandlers::EnterWorld(ConnectionId connection, const Character& character, const AccountStorage& storage) {
  Player& player = GetWorld().Instantiate<Player>(Player::kTemplateName);
  try {
    PlayerSession& session = player.Get<PlayerSession>();
    session.ServerLoadData(character, storage);
    session.Enter(connection);
  } catch (...) {
    player.Destroy();
    throw;
  }
  Log::Info("{} logged [{}]", player.Nickname(), ++_loginCount);
}

void CharacterHandlers::LogoutMessageHandler(ConnectionId connection, const LogoutMessage&) {
  NetworkServer& server = GetWorld().Server();
  const NetworkObject* player = server.PlayerOf(connection);
  if (!player) return server.Disconnect(connection);
  player->Get<PlayerSession>().ServerDisconnect([&server, connection] { server.Disconnect(connection); });
}

}  // namespace morvane
