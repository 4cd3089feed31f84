// What a warp costs, and the scene names of the regions.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "shared/model/warp_point.h"

namespace morvane::MapConstants {

namespace WarpCost {

// In coins, by destination.
inline std::map<WarpPoint, uint32_t> Warps() {
  return {{WarpPoint::Zaver, 2000},      {WarpPoint::CaveOne, 3000},    {WarpPoint::CaveTwo, 3500},
          {WarpPoint::Jungle1, 4000},    {WarpPoint::Jungle2, 4500},    {WarpPoint::Jungle3, 5000},
          {WarpPoint::LostCastle, 6000}, {WarpPoint::LostDungeon, 6500}};
}

}  // namespace WarpCost

namespace MapRegions {

inline constexpr std::string_view ValleyOfZaver = "ValleyOfZaver";
inline constexpr std::string_view CaveOne = "CaveOne";
inline constexpr std::string_view CaveTwo = "CaveTwo";
inline constexpr std::string_view Jungle = "Jungle";
inline constexpr std::string_view LostCastle = "LostCastle";
inline constexpr std::string_view LostDungeon = "LostDungeon";
inline constexpr std::string_view DevilArena = "DevilArenaScene";
inline constexpr std::string_view ChaosCastle = "ChaosCastle";

}  // namespace MapRegions

}  // namespace morvane::MapConstants
