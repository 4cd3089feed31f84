/*
 * Answers travel questions from fixed tables and switches: the level a region asks for, where a
 * portal leads and where a waystone stands. Portal lookups need nothing but the table above the
 * functions. Warp lookups take the region from a switch and the position from
 * ZaverSceneMapController, whose tables are filled only on the server, so GetWarpPosition depends
 * on that singleton having awoken.
 */
#include "shared/model/zone_provider.h"

#include <stdexcept>

#include "shared/model/zaver_scene_map_controller.h"

namespace morvane {

namespace {

using Region = CharacterMapRegion;

// The closest two portals, at y 200 and 207 on x 808.5, are 7 apart, so at this reach no point is
// within two of them. From 3.5 upwards their circles would meet and the order of the table would
// start to matter.
constexpr float kPortalReach = 3.0f;

// clang-format off
const ZonePortal kPortals[] = {
  {{286.5f,  58.5f}, {{286.5f,  81.5f}, Region::CaveOne}},
  {{307.5f,  57.5f}, {{307.5f,  80.5f}, Region::CaveOne}},
  {{286.5f,  78.5f}, {{286.5f,  55.5f}, Region::ValleyOfZaver}},
  {{307.5f,  77.5f}, {{307.5f,  54.5f}, Region::ValleyOfZaver}},
  {{231.5f, 238.5f}, {{322.5f, 219.5f}, Region::CaveTwo}},
  {{322.5f, 216.5f}, {{231.5f, 236.5f}, Region::CaveOne}},
  {{571.5f, 309.5f}, {{542.0f, 145.5f}, Region::Jungle}},
  {{542.0f, 148.5f}, {{571.5f, 312.5f}, Region::CaveTwo}},
  {{808.5f,  13.0f}, {{808.5f, 109.0f}, Region::LostCastle}},
  {{808.5f, 106.0f}, {{808.5f,  10.0f}, Region::Jungle}},
  {{808.5f, 154.0f}, {{808.5f, 210.0f}, Region::LostCastle}},
  {{808.5f, 207.0f}, {{808.5f, 151.0f}, Region::LostCastle}},
  {{808.5f, 200.0f}, {{808.5f, 266.0f}, Region::LostCastle}},
  {{808.5f, 263.0f}, {{808.5f, 197.0f}, Region::LostCastle}},
  {{784.0f, 122.0f}, {{879.0f, 128.0f}, Region::LostDungeon}},
  {{833.0f, 122.0f}, {{928.0f, 128.0f}, Region::LostDungeon}},
  {{879.0f, 131.0f}, {{784.0f, 125.0f}, Region::LostCastle}},
  {{928.0f, 131.0f}, {{833.0f, 125.0f}, Region::LostCastle}},
  {{892.0f, 131.0f}, {{892.0f, 207.0f}, Region::LostDungeon}},
  {{914.0f, 131.0f}, {{914.0f, 207.0f}, Region::LostDungeon}},
  {{892.0f, 210.0f}, {{892.0f, 134.0f}, Region::LostDungeon}},
  {{914.0f, 210.0f}, {{914.0f, 134.0f}, Region::LostDungeon}},
  {{944.5f, 263.0f}, {{944.5f, 284.0f}, Region::LostDungeon}},
  {{944.5f, 281.0f}, {{944.5f, 260.0f}, Region::LostDungeon}},
};
// clang-format on

}  // namespace

// A region added to the catalogue without a case here throws as well.
int ZoneProvider::LevelEnter(CharacterMapRegion region) {
  switch (region.Id) {
    case Region::Ids::ValleyOfZaver: return 0;
    case Region::Ids::CaveOne: return 10;
    case Region::Ids::CaveTwo: return 20;
    case Region::Ids::Jungle: return 40;
    case Region::Ids::LostCastle: return 60;
    case Region::Ids::LostDungeon: return 80;
    default: throw std::out_of_range("No entry level for the region " + std::string(region.Name));
  }
}

// A view of the static table, not a copy; it stays valid for as long as the program runs.
std::span<const ZonePortal> ZoneProvider::Portals() { return kPortals; }

std::optional<ZoneProviderResult> ZoneProvider::GetZonePosition(Vec2 position) {
  for (const ZonePortal& portal : kPortals) {
    // The edge counts: a player exactly 3 units away is taken through.
    if (Distance(portal.position, position) <= kPortalReach) return portal.destination;
  }
  return std::nullopt;
}

// Several waystones can share a region: the three in the jungle differ only in position.
std::optional<CharacterMapRegion> ZoneProvider::GetWarpRegion(WarpPoint warpPoint) {
  switch (warpPoint) {
    case WarpPoint::Zaver: return Region::ValleyOfZaver;
    case WarpPoint::CaveOne: return Region::CaveOne;
    case WarpPoint::CaveTwo: return Region::CaveTwo;
    case WarpPoint::Jungle1:
    case WarpPoint::Jungle2:
    case WarpPoint::Jungle3: return Region::Jungle;
    case WarpPoint::LostCastle: return Region::LostCastle;
    case WarpPoint::LostDungeon: return Region::LostDungeon;
  }
  // An enumeration over uint8_t can hold a number that has no member, such as 200 from a peer; it
  // ends up here.
  return std::nullopt;
}

std::optional<ZoneProviderResult> ZoneProvider::GetWarpPosition(WarpPoint warpPoint) {
  const auto region = GetWarpRegion(warpPoint);
  // An unknown waystone is turned away before the town is consulted, so an empty result means a
  // bad warp point, never a missing position.
  if (!region) return std::nullopt;
  const auto* town = ZaverSceneMapController::Singleton();
  // The test comes before at(), which throws for an absent key. With no town, or no entry for the
  // waystone, the position falls back to the origin and the region still holds: Jungle2 on a
  // client gives (0, 0) in Jungle.
  const bool placed = town && town->WaypointsPositions().contains(warpPoint);
  return ZoneProviderResult{placed ? town->WaypointsPositions().at(warpPoint) : Vec2{0, 0}, *region};
}

}  // namespace morvane
