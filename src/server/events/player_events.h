// A player's part in the timed events: entering with an invitation, emptying the castle's chest, and leaving.
#pragma once

#include "server/player/player_component.h"
#include "shared/model/character_map_region.h"
#include "shared/model/npc_type.h"

namespace morvane {

class ChaosCastleDungeonBehaviour;
class TimedEvent;

class PlayerEvents : public PlayerComponent {
 public:
  explicit PlayerEvents(Player& player);

 private:
  void CmdEnterArena(int32_t number);
  void CmdEnterChaosCastle(int32_t number);
  void CmdGetChaosCastleRewardChestItems(uint8_t dungeonLevel);
  void CmdPickUpChaosDungeonRewardItem(uint8_t slot, uint8_t dungeonLevel);
  void CmdWarpFromChaosCastle();

  void Enter(TimedEvent& event, int number, NpcType guardian, CharacterMapRegion region);
  void LeaveEvent();
  ChaosCastleDungeonBehaviour* FindDungeon(int number) const;

  Handle<TimedEvent> _event;
};

}  // namespace morvane
