/*
 * Serves the administrator's requests: login, the list of online players, shutdown, kicks and test
 * monsters. The constructor only connects to the manager's signal; RegisterHandlers then sets up
 * the message handlers, the login gate and the cleanup after a disconnect. A login goes through
 * the gate to CheckAdminLogin, which files a fresh key for the connection in _admins. The other
 * requests are tested against that map before they act.
 */
#include "server/admin/admin_handlers.h"

#include "platform/core/log.h"
#include "platform/net/network_server.h"
#include "server/admin/arena_test_monsters.h"
#include "server/server_settings.h"
#include "shared/network/cryptography_service.h"
#include "shared/network/notice_messages.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

struct Warning {
  std::string_view text;
  double secondsToNext;
};

// Each wait is the gap to the next text, and the last one is the gap to the shutdown: 4 x 60 + 30
// + 15 + 10 + 2 + 1 + 1 + 1 = 300 seconds. A changed entry must keep the sum equal to the time
// that the first text announces.
constexpr Warning kCountdown[] = {
    {"5 minutes.", 60}, {"4 minutes.", 60},  {"3 minutes.", 60},  {"2 minutes.", 60},
    {"1 minute.", 30},  {"30 seconds.", 15}, {"15 seconds.", 10}, {"5 seconds.", 2},
    {"3 seconds.", 1},  {"2 seconds.", 1},   {"1 second.", 1},
};

// Digests are compared, so the time taken does not tell how much of a guess was right. Nothing matches an unset secret.
bool Matches(const Text& guess, const std::string& secret) {
  // A guess that was not sent counts as an empty one. The test of the secret comes first, so an
  // unset login or password lets nobody in.
  return !secret.empty() &&
         CryptographyService::AreEqual(guess.value_or(""), CryptographyService::GenerateHash(secret, ""), "");
}

// There is one administrator, so every guess counts against the same account, whatever login name it gives.
const std::string kAdministrator = "administrator";

}  // namespace

AdminHandlers::AdminHandlers(ServerManager& manager) : Component(manager) {
  manager.RegisteringHandlers.Connect(*this, &AdminHandlers::RegisterHandlers);
}

void AdminHandlers::RegisterHandlers() {
  NetworkServer& server = GetWorld().Server();
  // Message is deduced from the handler's signature, so a new request needs only one more line
  // below. Access::Anyone lets messages through from connections that are not players, which
  // leaves each handler to test the administrator's right itself.
  const auto serve = [&]<class Message>(void (AdminHandlers::*handler)(ConnectionId, const Message&)) {
    server.RegisterHandler<Message>(*this, handler, Access::Anyone);
  };
  serve(&AdminHandlers::LoginAdminRequestMessageHandler);
  serve(&AdminHandlers::OnlinePlayersRequestMessageHandler);
  serve(&AdminHandlers::TurnOffServerMessageHandler);
  serve(&AdminHandlers::KickRequestMessageHandler);
  serve(&AdminHandlers::BanRequestMessageHandler);
  serve(&AdminHandlers::SpawnArenaTestMonstersHandler);
  serve(&AdminHandlers::ClearArenaTestMonstersHandler);
  const AttemptLimits& limits = GetWorld().Shared<ServerSettings>().attempts;
  // The gate is made here and not in the constructor, so _logins is empty until the manager's
  // signal has fired. The login handler and both callbacks below use it without a test.
  _logins.emplace("administrator logins", limits.adminPerAddress, limits.adminPerAccount,
                  GetWorld().Shared<RefusalLog>());
  // The key ends with its connection. Without the erase, a stale entry would stay in _admins and
  // be reported by Admins().
  server.Disconnected.Connect(*this, [this](ConnectionId connection) {
    _admins.erase(connection);
    _logins->Forget(GetWorld().Time(), connection);
  });
  constexpr double kPumpPeriod = 0.1;
  // The gate is handed the current time ten times a second, since postponed logins have to come
  // due without a new message arriving.
  Repeat(kPumpPeriod, kPumpPeriod, [this] { _logins->Pump(GetWorld().Time()); });
}

void AdminHandlers::LoginAdminRequestMessageHandler(ConnectionId connection, const LoginAdminRequestMessage& message) {
  // The callback holds its own copy of the message, because the gate may run it after this handler
  // has returned and its reference is no longer valid.
  _logins->Admit(GetWorld().Time(), connection, GetWorld().Server().PeerAddress(connection), kAdministrator,
                 [this, connection, message] { CheckAdminLogin(connection, message); });
}

void AdminHandlers::CheckAdminLogin(ConnectionId connection, const LoginAdminRequestMessage& message) {
  const ServerSettings& settings = GetWorld().Shared<ServerSettings>();
  // Both are always tested, so that a right login name does not show in the time taken.
  const bool rightLogin = Matches(message.login, settings.adminLogin);
  const bool rightPassword = Matches(message.password, settings.adminPassword);
  using enum AttemptGate::Outcome;
  // Settled before the early return below, so the gate learns of failures as well as successes.
  _logins->Settle(GetWorld().Time(), connection, rightLogin && rightPassword ? Proved : Failed);
  // Neither what was typed nor which of the two was wrong is logged: a password typed as the login would show.
  if (!rightLogin || !rightPassword) {
    return Log::Info("Refused an administrator's login from {} (connection {})",
                     GetWorld().Server().PeerAddress(connection), static_cast<uint64_t>(connection));
  }

  const std::string key = CryptographyService::NewGuid();
  // A second login on the same connection overwrites the key, and the earlier one stops working.
  _admins[connection] = key;
  GetWorld().Server().Admit(connection);
  GetWorld().Server().Send(connection, LoginAdminResponseMessage{key});
  Log::Info("{} logged in", Who(connection));
}

std::string AdminHandlers::Who(ConnectionId connection) const {
  // The name comes from the settings and not from a message, so nothing typed by the other side
  // gets into the line this way.
  return fmt::format("The administrator {} from {} (connection {})", GetWorld().Shared<ServerSettings>().adminLogin,
                     GetWorld().Server().PeerAddress(connection), static_cast<uint64_t>(connection));
}

bool AdminHandlers::PassesKeyTest(ConnectionId connection, const Text& key) {
  const auto admin = _admins.find(connection);
  // A connection that never logged in is merely refused; the penalty below is for one that did and
  // then showed another key.
  if (admin == _admins.end()) return false;
  if (Matches(key, admin->second)) return true;
  Log::Info("{} showed a wrong key, and loses the right and the connection", Who(connection));
  // Erased through the iterator before the disconnect, whose callback erases the same entry by
  // connection. In the other order the iterator could already be invalid here.
  _admins.erase(admin);
  GetWorld().Server().Disconnect(connection);
  return false;
}

void AdminHandlers::OnlinePlayersRequestMessageHandler(ConnectionId connection,
                                                       const OnlinePlayersRequestMessage& message) {
  StartRoutine(SendOnlinePlayers(connection, message.key));
}

// The key is taken by value because the routine outlives the handler's message.
Routine AdminHandlers::SendOnlinePlayers(ConnectionId connection, Text key) {
  // The key is tested after this wait, so a connection that drops in the meantime has lost its
  // entry and gets no list.
  co_await NextFrame();
  if (!PassesKeyTest(connection, key)) co_return;
  std::vector<OnlinePlayersResponsePlayer> rows;
  for (const Player* player : Player::OnlinePlayers().All()) {
    rows.push_back({player->Nickname(), player->Level(), player->Map(), player->Position().x, player->Position().y});
  }
  GetWorld().Server().Send(connection, OnlinePlayersResponseMessage{std::move(rows)});
}

void AdminHandlers::TurnOffServerMessageHandler(ConnectionId connection, const TurnOffServerRequestMessage& message) {
  // The key is tested first, so a wrong one costs the connection even when a countdown is running.
  // The flag is not reset, which keeps a repeated request from starting a second countdown.
  if (!PassesKeyTest(connection, message.key) || _shutdownStarted) return;
  _shutdownStarted = true;
  Log::Info("{} turns the server off in five minutes", Who(connection));
  StartRoutine(CountDownToShutdown());
}

Routine AdminHandlers::CountDownToShutdown() {
  co_await NextFrame();
  for (const Warning& warning : kCountdown) {
    SendTurnOffMessage(warning.text);
    // The wait follows the text, so the first warning goes out at once and Quit comes one second
    // after "1 second."
    co_await Seconds(warning.secondsToNext);
  }
  GetWorld().Quit();
}

void AdminHandlers::SendTurnOffMessage(std::string_view text) {
  const std::string line = "Server will be turn off in " + std::string(text);
  GetWorld().Server().SendToReady(ServerMessageMessage{line});
  Log::Info("{}", line);
}

void AdminHandlers::KickRequestMessageHandler(ConnectionId connection, const KickRequestMessage& message) {
  // The kick takes place while the arguments of the log call are built, so removing the log line
  // would remove the kick too.
  if (PassesKeyTest(connection, message.key)) Log::Info("{} {}", Who(connection), Kick(message.nick));
}

// A ban from the panel stores nothing: it is a kick.
void AdminHandlers::BanRequestMessageHandler(ConnectionId connection, const BanRequestMessage& message) {
  if (PassesKeyTest(connection, message.key))
    Log::Info("{} asked for a ban, which {}", Who(connection), Kick(message.nick));
}

// The character stays for the usual wait after a lost connection, and is saved when it leaves.
std::string AdminHandlers::Kick(const Text& nickname) {
  const std::string name = nickname.value_or("");
  const Player* player = Player::OnlinePlayers().Find(name);
  if (!player) return fmt::format("kicked nobody: {} is not online", name);
  GetWorld().Server().Disconnect(player->OwnerConnection());
  // Taken off the list at once although the character stays for a while, so a second kick of the
  // same name finds nobody.
  Player::OnlinePlayers().Remove(*player);
  return fmt::format("kicked {}", name);
}

void AdminHandlers::SpawnArenaTestMonstersHandler(ConnectionId connection, const SpawnArenaTestMonstersMessage&) {
  // This message is not tested by key: an entry in _admins for the connection decides.
  if (!_admins.contains(connection)) return;
  Log::Info("{} sends the arena its test monsters", Who(connection));
  // Looked up on the manager's own object, so ArenaTestMonsters has to be attached to the same
  // object as these handlers.
  Object().Get<ArenaTestMonsters>().Spawn();
}

void AdminHandlers::ClearArenaTestMonstersHandler(ConnectionId connection, const ClearArenaTestMonstersMessage&) {
  if (!_admins.contains(connection)) return;
  Log::Info("{} clears the arena of its test monsters", Who(connection));
  Object().Get<ArenaTestMonsters>().Clear();
}

}  // namespace morvane
