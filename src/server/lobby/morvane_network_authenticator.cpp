#include "server/lobby/morvane_network_authenticator.h"

#include "database/repositories.h"
#include "platform/core/version.h"
#include "platform/net/network_server.h"
#include "server/lobby/lobby.h"
#include "server/player/player_session.h"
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

// The reply that the message earns, or none when it lacks a text that the next check needs.
std::optional<AccountCreateResponseMessage> ValidateAccountCreateMessage(const AccountCreateMessage& message) {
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
  server.RegisterHandler<LoginMessage>(*this, &MorvaneNetworkAuthenticator::OnServerLoginHandler, Access::Anyone);
  server.RegisterHandler<AccountCreateMessage>(
      *this,
      [this](ConnectionId connection, const AccountCreateMessage& message) {
        StartRoutine(OnServerAccountCreate(connection, message));
      },
      Access::Anyone);
}

void MorvaneNetworkAuthenticator::OnServerLoginHandler(ConnectionId connection, const LoginMessage& message) {
  Lobby& lobby = GetWorld().Shared<Lobby>();
  if (lobby.AccountOf(connection)) return SendUnsuccessLogin(connection, kAlreadyLoggedIn);
  if (message.version != ProgramVersion()) return SendUnsuccessLogin(connection, kOutdatedVersion);
  if (!message.login || !message.password) return;

  std::optional<Account> account = AccountRepository::GetByLogin(*message.login);
  if (!account || !CryptographyService::AreEqual(*message.password, account->Password, account->Salt) ||
      account->Banned) {
    return SendUnsuccessLogin(connection, kInvalidAccount);
  }
  if (IsAccountLoggedIn(*account)) return SendUnsuccessLogin(connection, kAlreadyLoggedIn);

  account->IsLogged = true;
  account->Lastlogin = GetWorld().UtcNow();
  AccountRepository::Update(*account);
  lobby.Add(connection, account->Id);
  GetWorld().Server().Authenticate(connection);
  GetWorld().Server().Send(connection, LoginResponseMessage{CryptographyService::NewGuid(), true, std::nullopt});
}

bool MorvaneNetworkAuthenticator::IsAccountLoggedIn(const Account& account) const {
  const auto playsOnIt = [&](const Player* player) {
    return player->Get<PlayerSession>().DbCharacter().AccountId == account.Id;
  };
  return account.IsLogged || GetWorld().Shared<Lobby>().HasAccount(account.Id) ||
         std::ranges::any_of(Player::OnlinePlayers(GetWorld()).All(), playsOnIt) ||
         CharacterRepository::AnyOnline(account.Id);
}

void MorvaneNetworkAuthenticator::SendUnsuccessLogin(ConnectionId connection, std::string_view refusal) const {
  GetWorld().Server().Send(connection,
                           LoginResponseMessage{CryptographyService::NewGuid(), false, std::string(refusal)});
}

Routine MorvaneNetworkAuthenticator::OnServerAccountCreate(ConnectionId connection, AccountCreateMessage message) {
  co_await NextFrame();
  const auto reply = ValidateAccountCreateMessage(message);
  if (!reply) co_return;
  if (reply->isSuccess) {
    Account account;
    account.Login = *message.login;
    account.Email = *message.email;
    account.Salt = CryptographyService::CreateSalt(kSaltBytes);
    account.Password = CryptographyService::GenerateHash(*message.password, account.Salt);
    AccountRepository::Create(account);
  }
  GetWorld().Server().Send(connection, *reply);
}

}  // namespace morvane
