#include "server/host/town_boards.h"

#include "platform/net/network_server.h"
#include "shared/model/map_constants.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/player/player.h"

namespace morvane {

TownBoards::TownBoards(ServerManager& manager) : Component(manager) {
  manager.RegisteringHandlers.Connect(*this, &TownBoards::RegisterHandlers);
}

void TownBoards::RegisterHandlers() {
  NetworkServer& server = GetWorld().Server();
  server.RegisterHandler<HuntingBoardRequestMessage>(*this, &TownBoards::HuntingBoardRequestMessageHandler);
  server.RegisterHandler<OnlinePlayersBoardRequestMessage>(*this, &TownBoards::OnlinePlayersBoardRequestMessageHandler);
}

void TownBoards::HuntingBoardRequestMessageHandler(ConnectionId connection, const HuntingBoardRequestMessage& message) {
  if (message.mapName != MapConstants::MapRegions::ValleyOfZaver) return;
  std::vector<HuntingBoardModel> rows;
  for (const Handle<SceneObject>& object : ZaverSceneMapController::Singleton()->EventBosses()) {
    if (const auto* boss = dynamic_cast<const GameEntity*>(object.Get())) {
      rows.push_back({boss->Values().Get<std::string>("npcName"), !boss->IsDead()});
    }
  }
  GetWorld().Server().Send(connection, HuntingBoardResponseMessage{std::move(rows)});
}

void TownBoards::OnlinePlayersBoardRequestMessageHandler(ConnectionId connection,
                                                         const OnlinePlayersBoardRequestMessage&) {
  std::vector<OnlinePlayerBoardEntity> rows;
  for (const Player* player : Player::OnlinePlayers().All()) rows.push_back({player->Nickname(), player->Level()});
  GetWorld().Server().Send(connection, OnlinePlayersBoardResponseMessage{std::move(rows)});
}

}  // namespace morvane
