/*
 * Plays the two timed events from the guardian's window to the end panel, both on the screen and
 * in the game world. The parameter picks the display, while game, screen and server are views of
 * one session. The tests move the clock to open the gates, teleport the hero to event objects,
 * click on them and take pictures along the way. The stages build on one another: the castle's
 * chest, for example, opens after the boss has fallen.
 */
#include <gmock/gmock.h>

#include "server/player/player_travel.h"
#include "support/event_stage.h"
#include "support/gui/town_game.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Runs once on a desktop and once on a small phone.
class EventPanels : public testing::TestWithParam<bool> {
 protected:
  EventPanels() { Shield(game.OnServer()); }

  void Click(const SceneObject& object) {
    // Aims 0.7 units above the object's position, then settles so that the server's answer is on
    // the screen.
    screen.ClickWorld(object.Position() + Vec2{0, 0.7f});
    game.server.Settle();
  }

  void SetClock(int hour, int minute) {
    server.SetUtcNow(TomorrowAt(server, hour, minute));
    // Passing 1.5 seconds lets an open window take up the new time.
    game.server.Skip(1.5);
  }

  void StepTo(Vec2 place) {
    game.OnServer().Teleport(place);
    game.server.Run(3);
  }

  // The prefix keeps the pictures of the two runs apart.
  void Look(const std::string& name) { game.Look((GetParam() ? "events_touch_" : "events_") + name); }

  // Declared before the two references, which are bound to parts of it.
  TownGame game{EventGoer("Ann"), GetParam() ? TouchDisplay() : DisplayOptions{}};
  Screen& screen = game.screen;
  World& server = game.server.GetWorld();
};

TEST_P(EventPanels, TheGuardiansCompleteTheirQuestStepsBeforeTheyShowTheirGates) {
  game.SetQuest(CharacterMainQuest::TalkToDevilArenaGuardian);
  // The order counts: completing the arena step leads to the castle step, and completing that
  // leads to TalkToMarketplace. Until a step is accepted the guardian shows the entrance window,
  // afterwards the quest window.
  for (const auto& [role, event] : {std::pair{"DevilArenaGuardian", "arena"}, {"ChaosCastleGuardian", "castle"}}) {
    const std::string name = event;
    game.TalkTo(role);
    Look(name + "_shut");
    game.Click(name + "Entrance/close");

    game.Local().CmdAcceptMainQuest();
    game.TalkTo(role);
    EXPECT_EQ(game.Own().Interactions().BlockSource, BlockSource::Quest);
    Look(name + "_quest");
    game.Click(name + "Quest/complete");
    EXPECT_FALSE(game.Own().IsBlocked());
  }
  EXPECT_EQ(game.Local().MainQuestProgress(), CharacterMainQuest::Ids::TalkToMarketplace);

  game.TalkTo("CastleInformer");
  EXPECT_FALSE(game.Own().IsBlocked());
  Look("informer");
  game.Click("castleInformer/close");
}

TEST_P(EventPanels, TheArenaIsEnteredWhileItsWindowSaysSoAndEndsWithItsPanel) {
  game.TalkTo("DevilArenaGuardian");
  EXPECT_TRUE(screen.IsShown("arenaEntrance/notOpened"));
  SetClock(2, 29);
  EXPECT_FALSE(screen.IsShown("arenaEntrance/notOpened"));
  Look("arena_open");
  // The first ground does not let this hero in, and the window's lock is still held. The second
  // one does.
  game.Click("arenaEntrance/grounds/0");
  EXPECT_EQ(game.Own().Interactions().BlockSource, BlockSource::DevilArena);
  game.Click("arenaEntrance/grounds/1");
  ASSERT_EQ(game.OnServer().MapRegion(), CharacterMapRegion::DevilArena);

  game.server.Skip(60);
  game.server.Run(3);
  EXPECT_FALSE(game.Own().IsBlocked());
  Look("arena_fight");
  game.OnServer().Get<PlayerTravel>().ServerWarp(game.OnServer().SpawnPosition(), CharacterMapRegion::ValleyOfZaver);
  game.OnServer().TargetRpcShowDevilArenaEndPanel(1230);
  game.server.Run(2);
  EXPECT_EQ(screen.Text("arenaEnd/experience"), "1230 xp");
  Look("arena_end");
  game.Click("arenaEnd/close");
  EXPECT_FALSE(screen.IsShown("arenaEnd"));
}

TEST_P(EventPanels, TheCastleLeadsFromItsGateToTheChestAndTheArchangel) {
  SetClock(1, 29);
  game.TalkTo("ChaosCastleGuardian");
  Look("castle_open");
  game.Click("castleEntrance/grounds/1");
  game.server.Run(3);
  Look("castle_gatehouse");
  game.server.Skip(60);
  StepTo(OnEventGrounds<EventObjectEntity>(server).at(0)->Position() + Vec2{0, -2.5f});
  Look("castle_doors");

  GameEntity& boss = BreakThroughToBoss(game.server, game.OnServer());
  StepTo(OnEventGrounds<ChaosCastleRewardChest>(server).at(0)->Position() + Vec2{-2, -3});
  const SceneObject& chest = *game.GetWorld().Find<ChaosCastleRewardChest>();
  Look("castle_boss");
  // While the boss lives the chest stays shut; the same click opens it once Slay has run.
  Click(chest);
  EXPECT_FALSE(screen.IsShown("rewardChest"));

  Slay(boss, game.OnServer());
  game.server.Run(2);
  EXPECT_THAT(screen.Text("castleEnd/experience"), EndsWith(" xp"));
  Look("castle_end");
  game.Click("castleEnd/close");

  Click(chest);
  Look("chest");
  // Kept as a copy, so that after row 1 is taken the remaining rows can be compared in their old
  // order.
  auto rows = screen.Rows("rewardChest/rewards");
  EXPECT_THAT(rows.at(0), ElementsAre("Coins 250000", "Take"));
  game.Click("rewardChest/rewards/1/take");
  rows.erase(rows.begin() + 1);
  EXPECT_EQ(screen.Rows("rewardChest/rewards"), rows);
  EXPECT_EQ(game.Local().Inventory().Items().back().Name(), "Orb of Chance");

  while (game.OnServer().InventoryHaveSlots(1)) game.OnServer().ServerAddEntry(TestItem("Orb of Chance"));
  // The inventory is now full, so row 1, which has become the next reward, must be refused with a
  // message.
  game.server.Settle();
  game.Click("rewardChest/rewards/1/take");
  EXPECT_THAT(screen.Texts(), Contains("There is no space in inventory"));
  game.Click("rewardChest/close");

  const SceneObject& archangel = *game.GetWorld().Find<ChaosCastleEndArchangelController>();
  // The hero still stands by the chest here; the same click works after StepTo.
  Click(archangel);
  EXPECT_FALSE(screen.IsShown("archangel")) << "too far away";
  StepTo(archangel.Position() + Vec2{-1, -2});
  Look("castle_won");
  Click(archangel);
  Look("archangel");
  game.Click("archangel/leave");
  EXPECT_EQ(game.OnServer().MapRegion(), CharacterMapRegion::ValleyOfZaver);
}

INSTANTIATE_TEST_SUITE_P(Screens, EventPanels, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace morvane
