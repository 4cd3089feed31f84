/*
 * Ties clicks on the events' figures and chest to the windows they open. The chest and the
 * archangel are wired through decorators registered by type, which need a ClickTarget on the
 * object, while the guardians and the informer are found by name.
 */
#include "client/ui/events/compose_events.h"

#include "client/ui/events/event_entrance_ui_controller.h"
#include "client/ui/events/event_panels.h"
#include "client/ui/events/reward_panel_ui_controller.h"
#include "client/ui/open_window.h"
#include "client/world/click_target.h"
#include "client/world/town_figure.h"
#include "shared/monsters/event_objects.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest::Ids;
using RewardPanel = ChasoCastlleRewardPanelUIController;

void ConnectChest(ChaosCastleRewardChest& chest) {
  chest.Get<ClickTarget>().Clicked.Connect(chest, [&chest] {
    // Whether the chest may be opened is asked at each click and not when it is connected, since
    // that can change during its life.
    if (chest.Openable()) WindowOf<RewardPanel>(chest.GetWorld()).Open(chest.DungeonNumber());
  });
}

void ConnectArchangel(ChaosCastleEndArchangelController& archangel) {
  archangel.Get<ClickTarget>().Clicked.Connect(archangel, [&archangel] {
    World& world = archangel.GetWorld();
    // A click from too far away does nothing.
    if (IsWithinTalkingReach(world, archangel.Position())) Open<ChaosCastleEndArchangelUIController>(world);
  });
}

}  // namespace

void ComposeEvents(World& world) {
  world.Types().Decorate<ChaosCastleRewardChest>(ConnectChest);
  world.Types().Decorate<ChaosCastleEndArchangelController>(ConnectArchangel);

  OpenOnClick(world, "DevilArenaGuardian",
              OpenVisitOr<Step::TalkToDevilArenaGuardian, DevilArenaQuestUIController, DevilArenaEntranceUIController>);
  OpenOnClick(
      world, "ChaosCastleGuardian",
      OpenVisitOr<Step::TalkToChaosCastleGuardian, ChaosCastleQuestUIController, ChaosCastleEntranceUIController>);
  OpenOnClick(world, "CastleInformer", Open<ChaosCastleTutorialUIController>);
}

}  // namespace morvane
