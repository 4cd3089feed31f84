// The administrator's panel: logs in with the server's credentials, lists who is online and sends the four orders.
#pragma once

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
  void TurnOffServerAction();
  void KickPlayerAction();
  void SpawnTestMonstersAction();
  void ClearTestMonstersAction();

  void LoginAdminResponseMessageHandler(const LoginAdminResponseMessage& message);
  void OnlinePlayersResponseMessageHandler(const OnlinePlayersResponseMessage& message);
  void RefreshView();
  // A key is good for one connection only.
  void ForgetLogin();

  Widget _loginPanel = Find("loginPanel");
  TextField _login = Find("login"), _password = Find("password"), _playerName = Find("playerName");
  List _players = Find("players");
  Text _key;
  RoutineHandle _refreshing;
};

// Registers the types that ManagementScene places.
void ComposeAdmin(World& world);

}  // namespace morvane
