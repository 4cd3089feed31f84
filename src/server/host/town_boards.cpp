/*
 * Registers both board requests when the manager raises its handler signal. Each handler first
 * asks Admits, which spends the connection's allowance and sends the notice about asking too
 * often. The hunting board is made anew for every answer, while the online list is kept for a
 * second and shared by those who ask meanwhile.
 */
#include "server/host/town_boards.h"

#include "platform/net/network_server.h"
#include "server/host/request_rates.h"
#include "shared/model/map_constants.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/network/notice_messages.h"
#include "shared/player/player.h"

namespace morvane {

namespace {

// How long the list of who is online stands before it is made again.
constexpr double kOnlineListSeconds = 1;

}  // namespace

TownBoards::TownBoards(ServerManager& manager) : Component(manager), _rates(Require<RequestRates>(manager)) {
  manager.RegisteringHandlers.Connect(*this, &TownBoards::RegisterHandlers);
}

void TownBoards::RegisterHandlers() {
  NetworkServer& server = GetWorld().Server();
  server.RegisterHandler<HuntingBoardRequestMessage>(*this, &TownBoards::HuntingBoardRequestMessageHandler);
  server.RegisterHandler<OnlinePlayersBoardRequestMessage>(*this, &TownBoards::OnlinePlayersBoardRequestMessageHandler);
  server.Disconnected.Connect(*this, [this](ConnectionId connection) { _told.erase(connection); });
}

bool TownBoards::Admits(ConnectionId connection) {
  if (_rates.Admits(connection, RequestKind::Board)) {
    _told.erase(connection);
    return true;
  }
  // The insertion succeeds only for a connection not yet in the set, so three refusals in a row
  // send one notice.
  if (_told.insert(connection).second) GetWorld().Server().Send(connection, GameCommunicateMessage{kTooOften});
  return false;
}

void TownBoards::HuntingBoardRequestMessageHandler(ConnectionId connection, const HuntingBoardRequestMessage& message) {
  // The allowance is spent before the map is compared, so a request for another map uses it up
  // too, and gets no answer.
  if (!Admits(connection) || message.mapName != MapConstants::MapRegions::ValleyOfZaver) return;
  std::vector<HuntingBoardModel> rows;
  for (const Handle<SceneObject>& object : ZaverSceneMapController::Singleton()->EventBosses()) {
    // The cast gives null for an empty handle as well as for another kind of object, and neither
    // gets a row.
    if (const auto* boss = dynamic_cast<const GameEntity*>(object.Get())) {
      rows.push_back({boss->Values().Get<std::string>("npcName"), !boss->IsDead()});
    }
  }
  GetWorld().Server().Send(connection, HuntingBoardResponseMessage{std::move(rows)});
}

void TownBoards::OnlinePlayersBoardRequestMessageHandler(ConnectionId connection,
                                                         const OnlinePlayersBoardRequestMessage&) {
  if (!Admits(connection)) return;
  // The limit starts at -1, so the first request makes the list. One made at 10 serves until just
  // before 11.
  if (const double now = GetWorld().Time(); now >= _onlineUntil) {
    std::vector<OnlinePlayerBoardEntity> rows;
    for (const Player* player : Player::OnlinePlayers().All()) rows.push_back({player->Nickname(), player->Level()});
    _online = {std::move(rows)};
    _onlineUntil = now + kOnlineListSeconds;
  }
  GetWorld().Server().Send(connection, _online);
}

}  // namespace morvane
