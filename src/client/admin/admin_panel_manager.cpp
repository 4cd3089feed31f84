#include "client/admin/admin_panel_manager.h"

#include <fmt/format.h>

#include "client/client_settings.h"
#include "client/ui/ui_utils.h"
#include "platform/net/network_client.h"

namespace morvane {
namespace {

constexpr double kRefreshSeconds = 2;

std::string Describe(const OnlinePlayersResponsePlayer& player) {
  return fmt::format("{} [{}] MAP {} [{}:{}]", player.nickName, player.level, player.mape, player.x, player.y);
}

}  // namespace

AdminPanelManager::AdminPanelManager() : Window("admin/panel") {
  OnClick("logIn", &AdminPanelManager::LoginAction);
  OnClick("turnOff", &AdminPanelManager::TurnOffServerAction);
  OnClick("kick", &AdminPanelManager::KickPlayerAction);
  OnClick("spawn", &AdminPanelManager::SpawnTestMonstersAction);
  OnClick("clear", &AdminPanelManager::ClearTestMonstersAction);
  _password.OnSubmit([this] { LoginAction(); });
}

void AdminPanelManager::Awake() {
  const ClientSettings& settings = GetWorld().Shared<ClientSettings>();
  Root().Set("server", fmt::format("{}:{}", settings.adminServer, settings.port));
  RegisterHandlers();
  Show();
}

void AdminPanelManager::Update() {
  NetworkClient& client = GetWorld().Client();
  const ClientSettings& settings = GetWorld().Shared<ClientSettings>();
  if (!client.IsActive()) client.Connect(settings.adminServer, settings.port);
  Root().Set("connected", client.IsConnected());
}

void AdminPanelManager::RegisterHandlers() {
  NetworkClient& client = GetWorld().Client();
  client.RegisterHandler<LoginAdminResponseMessage>(*this, &AdminPanelManager::LoginAdminResponseMessageHandler,
                                                    Access::Anyone);
  client.RegisterHandler<OnlinePlayersResponseMessage>(*this, &AdminPanelManager::OnlinePlayersResponseMessageHandler,
                                                       Access::Anyone);
  client.Stopped.Connect(*this, &AdminPanelManager::ForgetLogin);
}

void AdminPanelManager::LoginAction() {
  GetWorld().Client().Send(LoginAdminRequestMessage{_login.Text(), _password.Text()});
}

void AdminPanelManager::TurnOffServerAction() { GetWorld().Client().Send(TurnOffServerRequestMessage{_key}); }
void AdminPanelManager::KickPlayerAction() { GetWorld().Client().Send(KickRequestMessage{_key, _playerName.Text()}); }
void AdminPanelManager::SpawnTestMonstersAction() { GetWorld().Client().Send(SpawnArenaTestMonstersMessage{}); }
void AdminPanelManager::ClearTestMonstersAction() { GetWorld().Client().Send(ClearArenaTestMonstersMessage{}); }
void AdminPanelManager::RefreshView() { GetWorld().Client().Send(OnlinePlayersRequestMessage{_key}); }

void AdminPanelManager::LoginAdminResponseMessageHandler(const LoginAdminResponseMessage& message) {
  _key = message.key;
  _loginPanel.Hide();
  _password.SetText("");
  _refreshing.Stop();
  _refreshing = Repeat(kRefreshSeconds, kRefreshSeconds, [this] { RefreshView(); });
}

void AdminPanelManager::OnlinePlayersResponseMessageHandler(const OnlinePlayersResponseMessage& message) {
  const auto players = message.onlinePlayersResponsePlayers.value_or(std::vector<OnlinePlayersResponsePlayer>());
  // Rows are kept and rewritten, so that a long list stays where it was scrolled to.
  UIUtils::BalanceRows(_players, players.size());
  const std::vector<Widget> rows = _players.Rows();
  for (size_t i = 0; i < rows.size(); ++i) Label(rows[i].Find("info")).SetText(Describe(players[i]));
}

void AdminPanelManager::ForgetLogin() {
  _key.reset();
  _refreshing.Stop();
  _players.Clear();
  _loginPanel.Show();
}

void ComposeAdmin(World& world) {
  world.Types().Register<AdminPanelManager>("AdminPanelManager");
  world.Types().Register<SceneObject>("ManagementManager");
}

}  // namespace morvane
