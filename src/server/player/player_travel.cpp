/*
 * Answers a player's travel commands, which the constructor binds to the player, by testing the
 * conditions for the trip and then calling ServerWarp. Zone and waystone trips go through
 * CanEnter, which adds the region's entry level to the test in CanTravel, while the scroll needs
 * CanTravel alone. ServerWarp itself refuses nothing, so a new command has to make its checks
 * before calling it.
 */
#include "server/player/player_travel.h"

#include "shared/items/inventory.h"
#include "shared/model/map_constants.h"
#include "shared/model/npc_position_checker.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

// Added to the waystone's own position, so one at (10, 20) sets the player down at (10, 17.5).
constexpr Vec2 kBesideWaystone{0, -2.5f};

}  // namespace

PlayerTravel::PlayerTravel(Player& player) : PlayerComponent(player) {
  player.CmdGetRegionName.Serve(*this, &PlayerTravel::CmdGetRegionName);
  player.CmdChangeLocation.Serve(*this, &PlayerTravel::CmdChangeLocation);
  player.CmdWaystoneWarp.Serve(*this, &PlayerTravel::CmdWaystoneWarp);
  player.CmdTownPortal.Serve(*this, &PlayerTravel::CmdTownPortal);
}

void PlayerTravel::CmdGetRegionName() { _player.TargetRpcShowMapName(_player.MapRegion().GetRegionFullName()); }

void PlayerTravel::CmdChangeLocation() {
  const auto zone = ZoneProvider::GetZonePosition(_player.Position());
  if (CanEnter(zone)) ServerWarp(zone->Position, zone->Region);
}

void PlayerTravel::CmdWaystoneWarp(WarpPoint warpPoint) {
  const auto waystone = ZoneProvider::GetWarpPosition(warpPoint);
  if (!CanEnter(waystone) || !NpcPositionChecker::IsNerbyWaypoint(_player.Position())) return;
  const uint32_t cost = MapConstants::WarpCost::Warps().at(warpPoint);
  // A purse equal to the price is enough: 100 coins pay a cost of 100 and leave 0.
  if (_player.Coins() < cost) return;
  ServerWarp(waystone->Position + kBesideWaystone, waystone->Region);
  _player.ServerRemoveCoins(cost);
}

void PlayerTravel::CmdTownPortal() {
  const auto isScroll = [](const GameItem& item) { return item.UsableItemType() == UsableItemType::TownPortalScroll; };
  GameItem scroll;
  // CanTravel comes first so that a dead or trading player is refused before a scroll is taken.
  if (!CanTravel() || !_player.ServerTakeItem(isScroll, scroll)) return;
  WarpHome();
}

void PlayerTravel::WarpHome() { ServerWarp(_player.SpawnPosition(), CharacterMapRegion::ValleyOfZaver); }

bool PlayerTravel::CanTravel() const { return !_player.IsDead() && !_player.IsTrading(); }

// An empty destination fails first, so callers may dereference theirs once this returns true.
bool PlayerTravel::CanEnter(const std::optional<ZoneProviderResult>& destination) const {
  return destination && CanTravel() && _player.Level() >= ZoneProvider::LevelEnter(destination->Region);
}

void PlayerTravel::ServerWarp(Vec2 position, CharacterMapRegion region) {
  // Read before the region is overwritten, because LeftEventRegion passes on the old one.
  const CharacterMapRegion left = _player.MapRegion();
  const bool leavesEvent = left.IsEvent();
  PlayerWrites::MapRegion(_player) = leavesEvent ? CharacterMapRegion::ValleyOfZaver : region;
  if (leavesEvent) _player.LeftEventRegion.Emit(left);

  // Either would draw the player back towards a point of the old place.
  _player.CancelForceMove();
  if (_player.Status() == Status::ForceMove || _player.Status() == Status::Mouse_Moving)
    _player.ServerSetStatus(Status::IDLE);
  _player.Teleport(position);
  _player.TargetRpcSpawned(position, region.Id);
  Warped.Emit(position);
}

}  // namespace morvane
