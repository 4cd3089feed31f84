/*
 * Keeps a list of servers with their current status and connects the player to one of them. Probes
 * run in rounds, and each result sets a row's dot, its delay and whether it can be clicked.
 * Joining stops the probing and starts the real connection; the client's Started signal then
 * launches a routine that waits for the outcome and either opens the login panel or hands back the
 * list.
 */
#include "client/lobby/server_pick_panel_manager.h"

#include "client/client_settings.h"
#include "client/lobby/lobby_manager.h"
#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr const char* kPublicServers[] = {"Europe", "N-America", "Asia", "ServerTest"};
// Seconds between rounds, and so also the longest a probe may take to connect.
constexpr float kProbeInterval = 5;
// One check a second after a first second of waiting, so an attempt is given up after about 31
// seconds.
constexpr int kTimeoutChecks = 30;
constexpr Color kOnline{0, 1, 0}, kOffline{1, 0, 0};

}  // namespace

void ServerJoinButton::Setup(Widget row, std::string name, std::function<void()> action) {
  _row = std::move(row);
  _name = std::move(name);
  _action = std::move(action);
  Button(_row).AddListener([this] { ButtonAction(); });
  ChangeStatusDot(false, 0);
}

void ServerJoinButton::ButtonAction() const {
  if (_online) _action();
}

void ServerJoinButton::ChangeStatusDot(bool online, double ms) {
  _online = online;
  _row.SetEnabled(online);
  _row.Find("dot").SetColor(online ? kOnline : kOffline);
  Label(_row.Find("name")).SetText(online ? fmt::format("{} {}ms", _name, ms) : _name);
}

ServerPickPanelManager::ServerPickPanelManager(LobbyManager& lobby, Widget root)
    : Window(std::move(root)), _lobby(lobby), _sinceLastProbe(kProbeInterval) {
  ClientSettings& settings = GetWorld().Shared<ClientSettings>();
  for (const auto& [button, link] : {std::pair("website", settings.website), {"chat", settings.chatInvitation}}) {
    OnClick(button, [this, link = link] { GetDisplay().OpenLink(link); });
    Find(button).SetEnabled(!link.empty());
  }

  for (const char* name : kPublicServers) _servers.push_back({name, settings.servers[name]});
  _servers.push_back({"localhost", "localhost"});
  const List rows = Find("servers");
  // Each listener holds a reference to its server, so rows are set up only after the vector is
  // complete; a later push_back could move the elements and leave the references dangling.
  for (Server& server : _servers) server.button.Setup(rows.Add(), server.name, [this, &server] { Join(server); });
  GetWorld().Client().Started.Connect(*this, &ServerPickPanelManager::OnStartClient);
}

void ServerPickPanelManager::Active() {
  _connectingToServer = false;
  Show();
}

void ServerPickPanelManager::LateUpdate() {
  _sinceLastProbe += GetWorld().DeltaTime();
  if (_connectingToServer) return;
  for (Server& server : _servers) {
    // A probe that has succeeded or failed is settled at once, without waiting for the next round.
    if (server.probe && server.probe->State() != LinkState::Connecting) CheckLocalhostServer(server);
  }
  if (_sinceLastProbe >= kProbeInterval) CheckServers();
}

void ServerPickPanelManager::CheckServers() {
  _sinceLastProbe = 0;
  const uint16_t port = GetWorld().Shared<ClientSettings>().port;
  for (Server& server : _servers) {
    if (server.probe) CheckLocalhostServer(server);
    if (!server.address.empty()) server.probe = GetWorld().Client().GetTransport().Probe(server.address, port);
  }
}

// Ends the server's probe; one that has not connected by now counts as offline.
void ServerPickPanelManager::CheckLocalhostServer(Server& server) const {
  // Moving the probe out leaves the server without one and destroys it on return. Callers check
  // first that there is one. A round trip of 0.0427 seconds gives 42 below.
  const auto probe = std::move(server.probe);
  const bool online = probe->State() == LinkState::Open;
  server.status = {online, online ? std::floor(probe->RoundTripSeconds() * 1000) : 0};
  server.button.ChangeStatusDot(server.status.IsOnline, server.status.Ms);
}

void ServerPickPanelManager::Join(const Server& server) {
  // A second click during an attempt is ignored. The flag also halts probing, and after a success
  // it stays set until the list is opened again.
  if (std::exchange(_connectingToServer, true)) return;
  for (Server& probed : _servers) probed.probe = nullptr;
  GetWorld().Client().Connect(server.address, GetWorld().Shared<ClientSettings>().port);
}

// The lobby's own quiet reconnections are not watched here.
void ServerPickPanelManager::OnStartClient() {
  if (IsShown()) StartRoutine(WatchConnection());
}

Routine ServerPickPanelManager::WatchConnection() {
  NetworkClient& client = GetWorld().Client();
  _lobby.SetLoading(true);
  co_await Seconds(1);
  for (int checks = 0; checks < kTimeoutChecks && client.IsActive() && !client.IsConnected(); ++checks) {
    Log::Info("Connecting");
    co_await Seconds(1);
  }

  _lobby.SetLoading(false);
  if (client.IsConnected()) {
    Log::Info("Connected");
    _lobby.OpenLoginPanel();
  } else {
    _lobby.ShowResponseMessage("Connection failed: timeout");
    client.Disconnect();
    _connectingToServer = false;
  }
}

}  // namespace morvane
