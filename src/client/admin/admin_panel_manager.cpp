/*
 * Keeps a connection to the game server open and drives the administrator's panel over it. Update
 * reconnects whenever the client is inactive, so the panel needs no button for that. A login
 * answer brings _key and starts a routine that asks for the online players; the key goes along
 * with that request, the kick and the shutdown. When the connection stops, ForgetLogin drops the
 * key and brings the login form back, because a new connection needs a new key.
 */
#include "client/admin/admin_panel_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "client/client_settings.h"
#include "client/ui/ui_utils.h"
#include "platform/net/network_client.h"

namespace morvane {
namespace {

constexpr double kRefreshSeconds = 2;
// The server warns its players this long before it ends.
constexpr double kShutdownSeconds = 300;

// To a tenth, without a trailing zero: 12.5 and -3 stay as they are, and 545.2062 reads 545.2.
std::string Coordinate(float value) {
  // Rounding comes first so that -0.04 becomes a negative zero, which equals 0 and reads "0"
  // instead of "-0". 12.04 gives 120 tenths, then "12.0", then "12".
  const double tenths = std::round(value * 10.0);
  if (tenths == 0) return "0";
  std::string text = fmt::format("{:.1f}", tenths / 10);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string Describe(const OnlinePlayersResponsePlayer& player) {
  return fmt::format("{} [{}] MAP {} [{}:{}]", player.nickName, player.level, player.mape, Coordinate(player.x),
                     Coordinate(player.y));
}

}  // namespace

AdminPanelManager::AdminPanelManager() : Window("admin/panel") {
  OnClick("logIn", &AdminPanelManager::LoginAction);
  OnClick("turnOff", &AdminPanelManager::AskToTurnOff);
  OnClick("confirmTurnOff", &AdminPanelManager::TurnOffServerAction);
  OnClick("cancelTurnOff", [this] { Root().Set("confirming", false); });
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
  // Makes the first connection as well as each later one, since Awake does not connect.
  if (!client.IsActive()) client.Connect(settings.adminServer, settings.port);
  Root().Set("connected", client.IsConnected());
  ShowConnectionFailure(client.Failure());
}

void AdminPanelManager::ShowConnectionFailure(const std::string& failure) {
  // Update calls this each time it runs, so an unchanged reason returns early. _failureShown keeps
  // the text as it came, because the lower-cased copy would not match it at the next call.
  if (failure == _failureShown) return;
  _failureShown = failure;
  std::string reason = failure;
  // "Connection refused" reads as part of the sentence; a name in capitals stays as it is.
  if (reason.size() > 1 && std::islower(static_cast<unsigned char>(reason[1]))) {
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  }
  _connectionFailure.SetText(
      failure.empty() ? "" : fmt::format("Cannot connect to the server: {}. The panel tries again by itself.", reason));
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

void AdminPanelManager::AskToTurnOff() { Root().Set("confirming", true); }

void AdminPanelManager::TurnOffServerAction() {
  Root().Set("confirming", false);
  GetWorld().Client().Send(TurnOffServerRequestMessage{_key});
  // The server starts its count once and ignores a second order, and so does the panel.
  if (_counting.IsRunning()) return;
  // A fixed deadline rather than a counter, so ticks that come late do not add up to an error.
  _turnOffAt = GetWorld().Time() + kShutdownSeconds;
  Root().Set("shuttingDown", true);
  ShowCountdown();
  _counting = Repeat(1, 1, [this] { ShowCountdown(); });
}

void AdminPanelManager::ShowCountdown() {
  // Rounded up, so 299.2 seconds left still reads 5:00, and held at 0:00 once the deadline has
  // passed, as the routine runs on until ForgetLogin stops it.
  const int left = std::max(0, static_cast<int>(std::ceil(_turnOffAt - GetWorld().Time())));
  _countdown.SetText(
      fmt::format("The server turns off in {}:{:02}. Its players are being warned.", left / 60, left % 60));
}

// A name that is not blank is sent whether or not it is in _online. That list dates from the last
// response, so the outcome shown is a forecast and not the server's answer.
void AdminPanelManager::KickPlayerAction() {
  // The name goes as typed, so the outcome is judged on what was sent, not on a tidied copy of it.
  const std::string name = _playerName.Text();
  if (Trim(name).empty()) return _kickOutcome.SetText("Type the name of a character that is online.");
  GetWorld().Client().Send(KickRequestMessage{_key, name});
  // The server does not answer; the list shows what it did at its next refresh.
  _kickOutcome.SetText(std::ranges::count(_online, name) > 0 ? fmt::format("{} was kicked.", name)
                                                             : fmt::format("{} is not online.", name));
}

void AdminPanelManager::SpawnTestMonstersAction() {
  GetWorld().Client().Send(SpawnArenaTestMonstersMessage{});
  _monstersOutcome.SetText("Fifty straw knights are called to the proving ground.");
}

void AdminPanelManager::ClearTestMonstersAction() {
  GetWorld().Client().Send(ClearArenaTestMonstersMessage{});
  _monstersOutcome.SetText("The proving ground is being cleared of test monsters.");
}
void AdminPanelManager::RefreshView() { GetWorld().Client().Send(OnlinePlayersRequestMessage{_key}); }

void AdminPanelManager::LoginAdminResponseMessageHandler(const LoginAdminResponseMessage& message) {
  _key = message.key;
  _loginPanel.Hide();
  _loginNotice.SetText("");
  _password.SetText("");
  // A second login answer must not leave two refresh routines running.
  _refreshing.Stop();
  _refreshing = Repeat(kRefreshSeconds, kRefreshSeconds, [this] { RefreshView(); });
}

void AdminPanelManager::OnlinePlayersResponseMessageHandler(const OnlinePlayersResponseMessage& message) {
  // A response without a list counts as an empty one and leaves no rows.
  const auto players = message.onlinePlayersResponsePlayers.value_or(std::vector<OnlinePlayersResponsePlayer>());
  // Rows are kept and rewritten, so that a long list stays where it was scrolled to.
  UIUtils::BalanceRows(_players, players.size());
  // KickPlayerAction looks names up in this copy, so it is rebuilt with each response.
  _online.clear();
  for (const auto& player : players) _online.push_back(player.nickName);
  const std::vector<Widget> rows = _players.Rows();
  // Indexes players by row, which relies on BalanceRows leaving no more rows than players.
  for (size_t i = 0; i < rows.size(); ++i) Label(rows[i].Find("info")).SetText(Describe(players[i]));
}

void AdminPanelManager::ForgetLogin() {
  // Has to come before the lines below clear the key and stop the countdown: a key means that
  // somebody was logged in, and a running countdown tells an ordered shutdown from a lost
  // connection. Without a login there is nothing to announce.
  if (_key) {
    _loginNotice.SetText(_counting.IsRunning() ? "The server has shut down. Log in again once it is back."
                                               : "The connection to the server was lost. Log in again.");
  }
  _counting.Stop();
  Root().Set("shuttingDown", false);
  Root().Set("confirming", false);
  _kickOutcome.SetText("");
  _monstersOutcome.SetText("");
  _online.clear();
  _key.reset();
  _refreshing.Stop();
  _players.Clear();
  _loginPanel.Show();
}

void ComposeAdmin(World& world) {
  world.Types().Register<AdminPanelManager>("AdminPanelManager");
  // ManagementManager has no behaviour of its own here: its name only has to resolve to an object
  // when ManagementScene places it.
  world.Types().Register<SceneObject>("ManagementManager");
}

}  // namespace morvane
