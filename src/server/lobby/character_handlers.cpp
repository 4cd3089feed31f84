#include "server/lobby/character_handlers.h"

#include "database/mappers/character_packet_mapper.h"
#include "database/repositories.h"
#include "platform/net/network_server.h"
#include "server/economy/market_manager.h"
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

Routine NextFrameDo(std::function<void()> action) {
  co_await NextFrame();
  action();
}

constexpr char kBusy[] = "Server is busy, try again";

// The answer to a request that the database failed. Where the request's own reply has no text, a refused login
// carries it: every panel of the lobby shows that text, and it changes nothing on a client that has logged in.
template <class Message>
void AnswerBusy(NetworkServer& server, ConnectionId connection) {
  if constexpr (std::is_same_v<Message, CharacterCreateMessage>) {
    return server.Send(connection, CharacterCreateResponseMessage{false, kBusy});
  } else if constexpr (std::is_same_v<Message, CharacterSelectMessage>) {
    server.Send(connection, CharacterSelectResponseMessage{});
  } else if constexpr (std::is_same_v<Message, DeleteCharacteMessage>) {
    // The client lists the characters again, and so shows whether the deletion was done.
    server.Send(connection, DeleteCharacteResponseMessage{});
  }
  server.Send(connection, LoginResponseMessage{CryptographyService::NewGuid(), false, kBusy});
}

// Such a name would show as another's, or break the lines and commands of whoever prints it.
const char* BadNameCharacters(std::string_view name) {
  if (Trim(name).size() != name.size()) return "Character name cannot begin or end with a space!";
  if (HasControlCharacter(name)) return "Character name cannot hold control characters!";
  return nullptr;
}

AccountStorage StorageOf(ObjectId accountId) {
  if (auto stored = AccountStorageRepository::GetByAccountId(accountId)) return *stored;
  AccountStorage storage;
  storage.AccountId = accountId;
  return AccountStorageRepository::Create(storage);
}

}  // namespace

CharacterHandlers::CharacterHandlers(ServerManager& manager) : Component(manager) {
  manager.RegisteringHandlers.Connect(*this, &CharacterHandlers::RegisterHandlers);
}

template <class Message>
void CharacterHandlers::HandleOneFrameLater(Handler<Message> handler, Access access) {
  const auto postpone = [this, handler](ConnectionId connection, const Message& message) {
    StartRoutine(NextFrameDo([=, this] {
      try {
        (this->*handler)(connection, message);
      } catch (const std::exception& failure) {
        Log::Error("{} could not be answered: {}", Message::kMessageName, failure.what());
        AnswerBusy<Message>(GetWorld().Server(), connection);
      }
    }));
  };
  GetWorld().Server().RegisterHandler<Message>(*this, postpone, access);
}

void CharacterHandlers::RegisterHandlers() {
  GetWorld().Server().RegisterHandler<LogoutMessage>(*this, &CharacterHandlers::LogoutMessageHandler);
  HandleOneFrameLater(&CharacterHandlers::LoadCharactersMessageHandler, Access::Anyone);
  HandleOneFrameLater(&CharacterHandlers::CharacterCreateMessageHandler);
  HandleOneFrameLater(&CharacterHandlers::DeleteCharacteMessageHandler);
  HandleOneFrameLater(&CharacterHandlers::CharacterSelectMessageHandler);
  HandleOneFrameLater(&CharacterHandlers::ClientSceneLoadedMessageHandler);
}

std::optional<ObjectId> CharacterHandlers::AccountOf(ConnectionId connection) const {
  return GetWorld().Shared<Lobby>().AccountOf(connection);
}

std::optional<Character> CharacterHandlers::OwnCharacter(ConnectionId connection, const Text& name) const {
  const auto accountId = AccountOf(connection);
  return accountId && name ? CharacterRepository::GetByName(*accountId, *name) : std::nullopt;
}

void CharacterHandlers::LoadCharactersMessageHandler(ConnectionId connection, const LoadCharactersMessage&) {
  const auto accountId = AccountOf(connection);
  if (!accountId) return;
  auto packets = Select(CharacterRepository::GetByAccountId(*accountId), CharacterPacketMapper::Map);
  GetWorld().Server().Send(connection, LoadCharactersResponseMessage{std::move(packets)});
}

void CharacterHandlers::CharacterCreateMessageHandler(ConnectionId connection, const CharacterCreateMessage& message) {
  constexpr int kLongestName = BaseConstants::CharacterNameMaxLenght;
  NetworkServer& server = GetWorld().Server();
  const auto refuse = [&](std::string why) {
    server.Send(connection, CharacterCreateResponseMessage{false, std::move(why)});
  };
  const auto accountId = AccountOf(connection);
  const std::string name = message.name.value_or("");
  const std::string sprite = message.spriteName.value_or("");

  if (!accountId) return refuse("Cannot find connection in lobby");
  if (Utf16Length(name) > kLongestName)
    return refuse(fmt::format("Character name is too long! (max {} letters)", kLongestName));
  if (IsBlank(name)) return refuse("Character name cannot be empty!");
  if (const char* why = BadNameCharacters(name)) return refuse(why);
  if (!IsPlayerLook(GetWorld(), sprite)) return refuse("Unknown appearance!");
  if (CharacterRepository::GetByName(name)) return refuse("Character with " + name + " name already exists!");
  if (CharacterRepository::GetByAccountId(*accountId).size() >= kMostCharactersOfAnAccount) return;

  Character character = NewCharacter(*accountId, name, message.startingWeaponType, sprite);
  CharacterRepository::Create(character);
  server.Send(connection, CharacterCreateResponseMessage{true, std::nullopt});
}

void CharacterHandlers::DeleteCharacteMessageHandler(ConnectionId connection, const DeleteCharacteMessage& message) {
  const auto accountId = AccountOf(connection);
  if (!accountId || GetWorld().Server().PlayerOf(connection)) return;
  if (const auto character = OwnCharacter(connection, message.name)) {
    DeletingCharacter.EmitOrThrow(*character);
    WriteBatch writes;
    MarketManager::Singleton()->RemoveOwner(character->Name, writes);
    CharacterRepository::DeleteByName(*accountId, character->Name, std::move(writes));
  }
  GetWorld().Server().Send(connection, DeleteCharacteResponseMessage{});
}

void CharacterHandlers::CharacterSelectMessageHandler(ConnectionId connection, const CharacterSelectMessage& message) {
  if (!AccountOf(connection)) return;
  CharacterSelectResponseMessage reply;
  if (const auto character = OwnCharacter(connection, message.name)) reply = {true, character->Map, character->Name};
  GetWorld().Server().Send(connection, reply);
}

void CharacterHandlers::ClientSceneLoadedMessageHandler(ConnectionId connection,
                                                        const ClientSceneLoadedMessage& message) {
  NetworkServer& server = GetWorld().Server();
  if (!server.IsConnected(connection) || server.PlayerOf(connection)) return;
  bool hasEntered = false;
  Guard([&] { hasEntered = TryEnter(connection, message.characterName); });
  // No message refuses an entry, and only the end of its connection takes a client off its loading screen.
  if (!hasEntered) server.Disconnect(connection);
}

bool CharacterHandlers::TryEnter(ConnectionId connection, const Text& characterName) {
  std::optional<Character> character = OwnCharacter(connection, characterName);
  if (!character) return false;
  // Two characters of one account in the world at once could each take the same things out of its storage.
  if (Player::OnlinePlayers().Contains(character->Name) || CharacterRepository::AnyOnline(character->AccountId)) {
    Log::Error("{} already online? This shouldn't happen!!", character->Name);
    return false;
  }

  character->Online = true;
  character->LoginTime = GetWorld().UtcNow();
  character->Server = MorvaneNetworkManager::Singleton()->networkAddress;
  try {
    CharacterRepository::Update(*character);
    EnterWorld(connection, *character);
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{} cannot enter the world: {}", character->Name, failure.what());
    FinalSaves::Singleton()->Write(character->Name, WriteBatch().Set(character->Id, &Character::Online, false));
    return false;
  }
}

void CharacterHandlers::EnterWorld(ConnectionId connection, const Character& character) {
  const AccountStorage storage = StorageOf(character.AccountId);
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
