// The fixed travel data: entry levels, portals and warp destinations.
#pragma once

#include <optional>
#include <span>

#include "platform/core/vec2.h"
#include "shared/model/character_map_region.h"
#include "shared/model/warp_point.h"

namespace morvane {

struct ZoneProviderResult {
  Vec2 Position;
  CharacterMapRegion Region;
};

struct ZonePortal {
  Vec2 position;
  ZoneProviderResult destination;
};

namespace ZoneProvider {

// The lowest character level that may enter. Throws for the event regions, which no portal or waystone leads to.
int LevelEnter(CharacterMapRegion region);

std::span<const ZonePortal> Portals();

// Where the portal within reach of `position` leads.
std::optional<ZoneProviderResult> GetZonePosition(Vec2 position);

std::optional<CharacterMapRegion> GetWarpRegion(WarpPoint warpPoint);

// On a client, which does not know where the waystones are, only the region means anything.
std::optional<ZoneProviderResult> GetWarpPosition(WarpPoint warpPoint);

}  // namespace ZoneProvider

}  // namespace morvane
