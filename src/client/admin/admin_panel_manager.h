// The administrator's panel: logs in with the server's credentials, lists who is online and sends the four orders.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/window.h"
#include "shared/network/admin_messages.h"

namespace morvane {

class AdminPanelManager : public Window {
 public:
  AdminPanelManager();

 private:
  void Awake() override;
  void Update() override;
  void RegisterHandlers();

  void LoginAction();
  // The shutdown cannot be called off, so the button first asks.
  void AskToTurnOff();
  void TurnOffServerAction();
  void KickPlayerAction();
  void SpawnTestMonstersAction();
  void ClearTestMonstersAction();

  void LoginAdminResponseMessageHandler(const LoginAdminResponseMessage& message);
  void OnlinePlayersResponseMessageHandler(const OnlinePlayersResponseMessage& message);
  void RefreshView();
  // Why the server cannot be reached, as the network says: refused, no answer, or its certificate and the reason.
  void ShowConnectionFailure(const std::string& failure);
  // A key is good for one connection only.
  void ForgetLogin();
  void ShowCountdown();

  Widget _loginPanel = Find("loginPanel");
  TextField _login = Find("login"), _password = Find("password"), _playerName = Find("playerName");
  List _players = Find("players");
  Label _kickOutcome = Find("kickOutcome"), _monstersOutcome = Find("monstersOutcome"), _countdown = Find("countdown");
  Label _loginNotice = Find("loginNotice"), _connectionFailure = Find("connectionFailure");
  Text _key;
  RoutineHandle _refreshing, _counting;
  std::vector<std::string> _online;
  std::string _failureShown;
  double _turnOffAt = 0;
};

// Registers the types that ManagementScene places.
void ComposeAdmin(World& world);

}  // namespace morvane
