// What an arena or a castle asks of those who enter: a level within its band, and its own invitation.
#pragma once

#include "platform/core/properties.h"
#include "shared/items/game_item.h"

namespace morvane {

struct EventAdmission {
  int number = 0;
  int minLevel = 0, maxLevel = 0;
  MiscItemType invitationType;
  int invitationLevel = 0;

  // Arenas are numbered from 0 and castles from 1; the item levels of both kinds of invitation begin at 1.
  static EventAdmission OfArena(const Properties& arena) {
    return Read(arena, arena.Get<int>("arenaNumber"), MiscItemType::DevilArenaInvitation, 1);
  }
  static EventAdmission OfCastle(const Properties& dungeon) {
    return Read(dungeon, dungeon.Get<int>("levelNumber"), MiscItemType::ChaosCastleInvitation, 0);
  }

  bool AdmitsLevel(int level) const { return minLevel <= level && level <= maxLevel; }
  bool IsInvitation(const GameItem& item) const {
    return item.MiscType() == invitationType && item.itemLevel == invitationLevel;
  }

 private:
  static EventAdmission Read(const Properties& values, int number, MiscItemType type, int levelOverNumber) {
    return {number, values.Get<int>("minLevelToEnter"), values.Get<int>("maxLevelToEnter"), type,
            number + levelOverNumber};
  }
};

}  // namespace morvane
