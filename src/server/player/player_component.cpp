/*
 * The helpers here read the player or its session at each call and keep no state beyond the
 * reference to the player.
 */
#include "server/player/player_component.h"

#include "platform/net/network_server.h"
#include "server/player/player_session.h"
#include "shared/model/npc_position_checker.h"
#include "shared/network/notice_messages.h"
#include "shared/player/player.h"

namespace morvane {

PlayerComponent::PlayerComponent(Player& player) : Component(player), _player(player) {}

void PlayerComponent::Tell(std::string message) const {
  GetWorld().Server().Send(_player.OwnerConnection(), GameCommunicateMessage{std::move(message)});
}

bool PlayerComponent::IsStatusHeld() const {
  return _player.IsDead() || _player.IsTrading() || _player.IsForceMoving();
}

// Looked up when asked for, so this base can be constructed before the session exists.
PlayerSession& PlayerComponent::Session() const { return _player.Get<PlayerSession>(); }

// On true the player has already been told, so the caller has only to return without changing any
// goods.
bool PlayerComponent::RefusedAsBusy() const {
  if (!Session().AreGoodsHeld()) return false;
  _player.TargetRpcShowErrorMessage(kServerBusy);
  return true;
}

bool PlayerComponent::IsNear(NpcType npcType) const { return NpcPositionChecker::IsNerby(_player.Position(), npcType); }

}  // namespace morvane
