/*
 * Supplies the display name of a region, with a separate case for each identifier from 1 to 8.
 */
#include "shared/model/character_map_region.h"

#include <stdexcept>

namespace morvane {

std::string CharacterMapRegion::GetRegionFullName() const {
  switch (Id) {
    case Ids::ValleyOfZaver: return "Valley of Zaver";
    case Ids::CaveOne: return "Cave 1";
    case Ids::CaveTwo: return "Cave 2";
    case Ids::Jungle: return "Jungle";
    case Ids::LostCastle: return "Lost Castle";
    case Ids::LostDungeon: return "Lost Dungeon";
    case Ids::DevilArena: return "Devil Arena";
    case Ids::ChaosCastle: return "Chaos Castle";
    // The message is just the number, so None throws with the text "0".
    default: throw std::logic_error(std::to_string(Id));
  }
}

}  // namespace morvane
