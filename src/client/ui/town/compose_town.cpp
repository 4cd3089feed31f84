/*
 * Ties the names of the town's figures to the windows they open, through one table and one loop.
 * Quest marks take another path: they are attached to the TownFigure type as a whole, not to
 * single roles.
 */
#include "client/ui/town/compose_town.h"

#include "client/ui/open_window.h"
#include "client/ui/town/apperance_change_ui_controller.h"
#include "client/ui/town/boards.h"
#include "client/ui/town/governor_ui_controller.h"
#include "client/ui/town/phantom_guardian_ui_controller.h"
#include "client/ui/town/quest_marks.h"
#include "client/ui/town/reset_ui_controller.h"
#include "client/ui/town/tutorial_ui_controller.h"
#include "client/ui/town/waypoint_ui_controller.h"
#include "client/world/town_figure.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest::Ids;

// Each opener is a plain function made from a template for its window type, so the table holds no
// state and the world is passed in. Both phantom guardians name the same window, while the reset
// manager's opener takes a quest step and two windows.
constexpr std::pair<const char*, void (*)(World&)> kOpeners[] = {
    {"Tutor", Open<TutorialUIController>},
    {"Governor", Open<GovernorUIController>},
    {"PhantomGuardian1", Open<PhantomGuardianUIController>},
    {"PhantomGuardian2", Open<PhantomGuardianUIController>},
    {"ResetManager", OpenVisitOr<Step::TalkToResetManager, ResetQuestUIController, ResetUIController>},
    {"AppearanceChanger", Open<ApperanceChangeUIController>},
    {"HuntingBoard", Open<ZaverHuntingBoardUIController>},
    {"OnlinePlayersBoard", Open<OnlinePlayersBoardUIController>},
    {"Waystone", Open<WaypointUIController>},
};

}  // namespace

void ComposeTown(World& world) {
  world.Types().Decorate<TownFigure>(AttachQuestMark);
  for (const auto& [role, open] : kOpeners) OpenOnClick(world, role, open);
}

}  // namespace morvane
