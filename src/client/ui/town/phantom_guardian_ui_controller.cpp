/*
 * Tells the layout at each opening whether the player stands within talking reach of the figure
 * with the role PhantomGuardian2, and sends the request for the blessing when "buff" is clicked.
 */
#include "client/ui/town/phantom_guardian_ui_controller.h"

#include "client/world/town_figure.h"
#include "shared/items/quest_data.h"
#include "shared/model/character_main_quest.h"
#include "shared/player/player.h"

namespace morvane {

PhantomGuardianUIController::PhantomGuardianUIController()
    : BlockingWindow("town/phantom_guardian", BlockSource::PhantomGuardian) {
  OnClick("buff", &PhantomGuardianUIController::BuffAction);
}

void PhantomGuardianUIController::Open() {
  const TownFigure* atEastGate = TownFigure::OfRole(GetWorld(), "PhantomGuardian2");
  Root().Set("eastGate", atEastGate && IsWithinTalkingReach(GetWorld(), atEastGate->Position()));
  ShowBlocking();
}

void PhantomGuardianUIController::BuffAction() {
  Player* player = GetPlayer();
  if (!player) return;
  const bool questAsksForIt = player->MainQuestProgress() == CharacterMainQuest::Ids::TakeBuff &&
                              player->MainQuestIsAccepted() && !player->MainQuestIsDone();
  // Level alone does not decide: above kHighestBlessedLevel the request still goes out while
  // TakeBuff is accepted and not yet done. Otherwise the click does nothing and the window stays
  // open.
  if (player->Level() > kHighestBlessedLevel && !questAsksForIt) return;
  player->CmdReceivePhantomGuardianBuff();
  CloseAction();
}

}  // namespace morvane
