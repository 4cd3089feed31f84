// Takes a player from one region to another: portals, waystones, the town scroll, and the warp they all end in.
#pragma once

#include "platform/core/signal.h"
#include "server/player/player_component.h"
#include "shared/model/zone_provider.h"

namespace morvane {

class PlayerTravel : public PlayerComponent {
 public:
  explicit PlayerTravel(Player& player);

  bool CanTravel() const;
  // To the town's respawn point, whatever the player is doing.
  void WarpHome();
  // Leaving an event's region for anywhere leads to the town.
  void ServerWarp(Vec2 position, CharacterMapRegion region);

  // After a warp, for the pet.
  Signal<Vec2> Warped;

 private:
  void CmdGetRegionName();
  void CmdChangeLocation();
  void CmdWaystoneWarp(WarpPoint warpPoint);
  void CmdTownPortal();

  bool CanEnter(const std::optional<ZoneProviderResult>& destination) const;
};

}  // namespace morvane
