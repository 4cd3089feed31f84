// Answers the town's two boards: which event bosses are alive, and who is online.
#pragma once

#include "platform/net/ids.h"
#include "server/host/server_manager.h"
#include "shared/network/board_messages.h"

namespace morvane {

class TownBoards : public Component {
 public:
  explicit TownBoards(ServerManager& manager);

 private:
  void RegisterHandlers();
  void HuntingBoardRequestMessageHandler(ConnectionId connection, const HuntingBoardRequestMessage& message);
  void OnlinePlayersBoardRequestMessageHandler(ConnectionId connection, const OnlinePlayersBoardRequestMessage&);
};

}  // namespace morvane
