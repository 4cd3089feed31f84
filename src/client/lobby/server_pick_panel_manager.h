// The lobby's server list: probes each server, connects to the chosen one and watches the attempt.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/window.h"
#include "platform/net/transport.h"

namespace morvane {

class LobbyManager;

class ServerJoinButton {
 public:
  // The row's listener captures this object, so it must stay at the same address afterwards.
  void Setup(Widget row, std::string name, std::function<void()> action);
  void ChangeStatusDot(bool online, double ms);
  void ButtonAction() const;

 private:
  Widget _row;
  std::string _name;
  std::function<void()> _action;
  bool _online = false;
};

class ServerPickPanelManager : public Window {
 public:
  // Ms is in whole milliseconds, and 0 while offline.
  struct ServerStatus {
    bool IsOnline = false;
    double Ms = 0;
  };

  ServerPickPanelManager(LobbyManager& lobby, Widget root);

  void Active();
  void UnActive() { Hide(); }

 private:
  struct Server {
    // A server with an empty address keeps its row but is never probed, so it stays offline.
    std::string name, address;
    ServerStatus status;
    ServerJoinButton button;
    // Null while no probe is running.
    std::unique_ptr<Link> probe;
  };

  void LateUpdate() override;

  void CheckServers();
  void CheckLocalhostServer(Server& server) const;
  void Join(const Server& server);
  void OnStartClient();
  Routine WatchConnection();

  LobbyManager& _lobby;
  std::vector<Server> _servers;
  // Starts at a full interval, so the first LateUpdate probes at once.
  float _sinceLastProbe;
  bool _connectingToServer = false;
};

}  // namespace morvane
