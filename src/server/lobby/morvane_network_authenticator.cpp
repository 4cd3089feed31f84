#include "server/lobby/morvane_network_authenticator.h"

#include "database/account_claims.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/version.h"
#include "platform/net/network_server.h"
#include "server/lobby/lobby.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/player/final_saves.h"
#include "server/player/player_session.h"
#include "server/server_settings.h"
#include "shared/model/constants.h"
#include "shared/network/cryptography_service.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr size_t kSaltBytes = 20;

constexpr char kOutdatedVersion[] = "outdated version";
// One text for an unknown login, a wrong password and a ban, so that a stranger learns nothing from it.
constexpr char kInvalidAccount[] = "invalid account";
constexpr char kAlreadyLoggedIn[] = "already logged in";
constexpr char kBusy[] = "Server is busy, try again";
constexpr double kPumpPeriod = 0.1;
// Seconds that the oldest request to the database may have waited for a new login to be taken in: half the store's
// deadline, which leaves the login's own later requests time to start.
constexpr double kMostLoginWait = 1.5;
// And how many logins may wait for it at once; a database that keeps up answers each within milliseconds.
constexpr int kMostLoginsReading = 32;
// A database that hangs keeps a request that has started for as long as its driver waits, which with the retry of a
// read is two socket timeouts. A login still waiting after this is answered busy and its connection closed, before
// the limit for logging in would close it unanswered; what the database answers later finds the connection gone.
constexpr double kLongestLoginCheck = 8;

// The reply that the message earns, or none when it lacks a text that the next check needs. It runs as a job on a
// database thread.
// `reachedDatabase` tells whether it got as far as looking for the login, which is what an attempt limit counts.
std::optional<AccountCreateResponseMessage> ValidateAccountCreateMessage(const AccountCreateMessage& message,
                                                                         bool& reachedDatabase) {
  using namespace BaseConstants;
  const auto& [login, password, rePassword, email] = message;
  const auto refuse = [](std::string text) { return AccountCreateResponseMessage{false, std::move(text)}; };
  const auto tooLong = [&](const char* what, int limit) {
    return refuse(fmt::format("{} is too long! (max {} letters)", what, limit));
  };
  const auto tooShort = [&](const char* what, int limit) {
    return refuse(fmt::format("{} is too short! (minium {} letters)", what, limit));
  };

  if (!login) return std::nullopt;
  if (Utf16Length(*login) > LoginMaxLenght) return tooLong("Login", LoginMaxLenght);
  if (Utf16Length(*login) < LoginMinimumLength) return tooShort("Login", LoginMinimumLength);

  if (!password) return std::nullopt;
  if (Utf16Length(*password) > PasswrodMaxLenght) return tooLong("Password", PasswrodMaxLenght);
  if (Utf16Length(*password) < PasswordMinimumLength) return tooShort("Password", PasswordMinimumLength);

  if (!rePassword) return std::nullopt;
  if (Utf16Length(*rePassword) > PasswrodMaxLenght) return tooLong("Repeat password", PasswrodMaxLenght);
  if (*password != *rePassword) return refuse("Passwords do not match!");
  reachedDatabase = true;
  if (AccountRepository::GetByLogin(*login)) return refuse("Account with name " + *login + " already exists!");

  if (!email) return std::nullopt;
  if (Utf16Length(*email) > EmailMaxLenght) return tooLong("Email", EmailMaxLenght);
  if (AccountRepository::GetByEmail(*email)) return refuse("Account with email " + *email + " already exists!");
  return AccountCreateResponseMessage{true, std::nullopt};
}

}  // namespace

void MorvaneNetworkAuthenticator::Awake() {
  GetWorld().Server().Started.Connect(*this, &MorvaneNetworkAuthenticator::OnStartServer);
}

void MorvaneNetworkAuthenticator::OnStartServer() {
  NetworkServer& server = GetWorld().Server();
  const AttemptLimits& limits = GetWorld().Shared<ServerSettings>().attempts;
  RefusalLog& refusals = GetWorld().Shared<RefusalLog>();
  _logins.emplace("logins", limits.loginPerAddress, limits.loginPerAccount, refusals);
  _registrations.emplace("registrations", limits.registrationPerAddress, limits.registrationPerAccount, refusals);
  server.RegisterHandler<LoginMessage>(*this, &MorvaneNetworkAuthenticator::OnServerLoginHandler, Access::Anyone);
  server.RegisterHandler<AccountCreateMessage>(*this, &MorvaneNetworkAuthenticator::OnAccountCreateHandler,
                                               Access::Anyone);
  server.Disconnected.Connect(*this, [this](ConnectionId connection) {
    _logins->Forget(GetWorld().Time(), connection);
    _registrations->Forget(GetWorld().Time(), connection);
  });
  Repeat(kPumpPeriod, kPumpPeriod, [this] {
    _logins->Pump(GetWorld().Time());
    _registrations->Pump(GetWorld().Time());
  });
}

void MorvaneNetworkAuthenticator::OnServerLoginHandler(ConnectionId connection, const LoginMessage& message) {
  if (GetWorld().Shared<Lobby>().AccountOf(connection)) return SendUnsuccessLogin(connection, kAlreadyLoggedIn);
  if (message.version != ProgramVersion()) return SendUnsuccessLogin(connection, kOutdatedVersion);
  if (!message.login || !message.password) return;
  const std::string address = GetWorld().Server().PeerAddress(connection);
  if (_logins->Drops(GetWorld().Time(), connection, address)) return;
  _logins->Admit(GetWorld().Time(), connection, address, ToLower(*message.login),
                 [this, connection, message] { StartRoutine(CheckLogin(connection, message)); });
}

Routine MorvaneNetworkAuthenticator::CheckLogin(ConnectionId connection, LoginMessage message) {
  Lobby& lobby = GetWorld().Shared<Lobby>();
  const auto settle = [&](AttemptGate::Outcome outcome) { _logins->Settle(GetWorld().Time(), connection, outcome); };
  if (lobby.AccountOf(connection)) {
    settle(AttemptGate::Outcome::Uncounted);
    SendUnsuccessLogin(connection, kAlreadyLoggedIn);
    co_return;
  }
  // A database this far behind, or this busy with logins, would refuse the login's later requests, its selection and
  // its entry, when their turn came; so a crowd's logins are turned away at once, and those already on their way get
  // in.
  if (_loginsReading >= kMostLoginsReading ||
      MongoDbDataContext::Queue()->OldestWait(GetWorld().Time()) > kMostLoginWait) {
    settle(AttemptGate::Outcome::Uncounted);
    SendUnsuccessLogin(connection, kBusy);
    co_return;
  }
  struct Reading {
    int& logins;
    RoutineHandle deadline;
    explicit Reading(int& count, RoutineHandle late) : logins(++count), deadline(std::move(late)) {}
    ~Reading() {
      --logins;
      deadline.Stop();
    }
  } reading(_loginsReading, After(kLongestLoginCheck, [this, connection] {
              SendUnsuccessLogin(connection, kBusy);
              GetWorld().Server().Disconnect(connection);
            }));
  try {
    const auto find = [login = *message.login] { return AccountRepository::GetByLogin(login); };
    std::optional<Account> stored = co_await InStore(LoginLane(*message.login), find);
    // A connection that ended meanwhile has left the lobby already, and nothing would log its account out again.
    if (!GetWorld().Server().IsConnected(connection)) {
      settle(AttemptGate::Outcome::Uncounted);
      co_return;
    }
    if (!stored || !CryptographyService::AreEqual(*message.password, stored->Password, stored->Salt) ||
        stored->Banned) {
      settle(AttemptGate::Outcome::Failed);
      SendUnsuccessLogin(connection, kInvalidAccount);
      co_return;
    }
    if (IsAccountLoggedIn(*stored)) {
      settle(AttemptGate::Outcome::Proved);
      SendUnsuccessLogin(connection, kAlreadyLoggedIn);
      co_return;
    }

    // In the lobby from here on, so that a second login to the account is refused while this one is stored; a
    // connection that ends meanwhile logs the account out after this write. Another server's login of the account
    // is what the database refuses: the claim after a final save or a logout still under way on this one.
    lobby.Add(connection, stored->Id);
    const MorvaneNetworkManager& manager = *MorvaneNetworkManager::Singleton(GetWorld());
    const auto claim = [accountId = stored->Id, server = manager.networkAddress, now = GetWorld().UtcNow(),
                        lapse = manager.ClaimLapse()] { return AccountClaims::Claim(accountId, server, now, lapse); };
    const ClaimOutcome claimed = co_await InStore(AccountLane(stored->Id), claim);
    settle(AttemptGate::Outcome::Proved);
    if (claimed != ClaimOutcome::Claimed) {
      if (GetWorld().Server().IsConnected(connection)) lobby.Remove(connection);
      SendUnsuccessLogin(connection, claimed == ClaimOutcome::Unknown ? kInvalidAccount : kAlreadyLoggedIn);
      co_return;
    }
  } catch (const std::exception& failure) {
    settle(AttemptGate::Outcome::Uncounted);
    Log::Error("A login could not be checked: {}", failure.what());
    if (lobby.AccountOf(connection)) lobby.Remove(connection);
    SendUnsuccessLogin(connection, kBusy);
    co_return;
  }
  if (!GetWorld().Server().IsConnected(connection)) co_return;
  GetWorld().Server().Authenticate(connection);
  GetWorld().Server().Send(connection, LoginResponseMessage{CryptographyService::NewGuid(), true, std::nullopt});
}

// On this server; whether another holds the account is the database's to say, as the login claims it.
bool MorvaneNetworkAuthenticator::IsAccountLoggedIn(const Account& account) const {
  const FinalSaves* saves = FinalSaves::Singleton(GetWorld());
  return GetWorld().Shared<Lobby>().HasAccount(account.Id) || PlayerSession::PlaysOn(GetWorld(), account.Id) ||
         (saves && saves->Holds(account.Id));
}

void MorvaneNetworkAuthenticator::SendUnsuccessLogin(ConnectionId connection, std::string_view refusal) const {
  GetWorld().Server().Send(connection,
                           LoginResponseMessage{CryptographyService::NewGuid(), false, std::string(refusal)});
}

void MorvaneNetworkAuthenticator::OnAccountCreateHandler(ConnectionId connection, const AccountCreateMessage& message) {
  // A crowd sends many in one go, and all but the first are dropped.
  const std::string address = GetWorld().Server().PeerAddress(connection);
  if (_registrations->Drops(GetWorld().Time(), connection, address)) return;
  _registrations->Admit(GetWorld().Time(), connection, address, ToLower(message.login.value_or("")),
                        [this, connection, message] { StartRoutine(OnServerAccountCreate(connection, message)); });
}

Routine MorvaneNetworkAuthenticator::OnServerAccountCreate(ConnectionId connection, AccountCreateMessage message) {
  struct Outcome {
    bool reachedDatabase = false;
    std::optional<AccountCreateResponseMessage> reply;
  };
  // The checks and the creation are one job, so that of two registrations of one login or e-mail only one is made.
  const auto registration = [message] {
    Outcome outcome;
    outcome.reply = ValidateAccountCreateMessage(message, outcome.reachedDatabase);
    if (outcome.reply && outcome.reply->isSuccess) {
      Account account;
      account.Login = *message.login;
      account.Email = *message.email;
      account.Salt = CryptographyService::CreateSalt(kSaltBytes);
      account.Password = CryptographyService::GenerateHash(*message.password, account.Salt);
      try {
        AccountRepository::Create(account);
      } catch (const StoreDuplicate&) {
        // Another server has registered the login or the e-mail meanwhile, and the checks now say which; they
        // see no other where the database compares the names by a broader rule than theirs.
        outcome.reply = ValidateAccountCreateMessage(message, outcome.reachedDatabase);
        if (!outcome.reply || outcome.reply->isSuccess) {
          outcome.reply = {false, "Account with name " + *message.login + " already exists!"};
        }
      }
    }
    return outcome;
  };
  StoreLanes lanes{LoginLane(message.login.value_or("")), EmailLane(message.email.value_or(""))};
  Outcome outcome;
  try {
    outcome = co_await InStore(std::move(lanes), registration);
  } catch (const std::exception& failure) {
    Log::Error("A registration could not be stored: {}", failure.what());
    outcome.reply = AccountCreateResponseMessage{false, kBusy};
  }
  const auto& [reachedDatabase, reply] = outcome;
  using enum AttemptGate::Outcome;
  _registrations->Settle(GetWorld().Time(), connection,
                         !reachedDatabase            ? Uncounted
                         : reply && reply->isSuccess ? Counted
                                                     : Failed);
  if (reply) GetWorld().Server().Send(connection, *reply);
}

}  // namespace morvane
