// A player's way through the main quest, and the phantom guardians' blessing that one of its steps asks for.
#pragma once

#include "server/player/player_component.h"

namespace morvane {

class GameEntity;

class PlayerMainQuest : public PlayerComponent {
 public:
  explicit PlayerMainQuest(Player& player);

  // An orb of divine has enchanted an item, which is what one step asks for.
  void ServerEnchantedWithDivine();

 private:
  void CmdAcceptMainQuest();
  void CmdCompleteMainQuest();
  void CmdReceivePhantomGuardianBuff();
  void ServerMonsterDead(GameEntity& entity);

  void GiveQuestOrb();
  void Bless();
};

}  // namespace morvane
