// Takes a player from one region to another: portals, waystones, the town scroll, and the warp they all end in.
#pragma once

#include "server/player/player_component.h"
#include "shared/model/zone_provider.h"

namespace morvane {

class PlayerTravel : public PlayerComponent {
 public:
  explicit PlayerTravel(Player& player);

  bool CanTravel() const;
  // To the town's respawn point, whatever the player is doing.
  void WarpHome();

 private:
  void CmdGetRegionName();
  void CmdChangeLocation();
  void CmdWaystoneWarp(WarpPoint warpPoint);
  void CmdTownPortal();

  bool CanEnter(const std::optional<ZoneProviderResult>& destination) const;
  void ServerWarp(Vec2 position, CharacterMapRegion region);
};

}  // namespace morvane
