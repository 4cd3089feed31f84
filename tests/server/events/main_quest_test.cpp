/*
 * Drives the main quest the way a client does, by accepting and completing steps and doing what
 * they ask, and checks the progress, rewards and messages that come of it. Where a test needs a
 * later step, it writes the quest state on the server through TestState and does not play up to
 * it. Accept, Complete and Kill act on the player who joined last and settle the server before
 * they return, so Join has to come first.
 */
#include <gmock/gmock.h>

#include "shared/items/item_constants.h"
#include "shared/model/character_main_quest.h"
#include "shared/monsters/monster.h"
#include "support/event_stage.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest::Ids;
using testing::ElementsAre;

class MainQuest : public testing::Test {
 protected:
  // May be called several times in a test: client and hero then point to the newest player, while
  // heard goes on collecting for them all. Game and error messages go into the one list in the
  // order they arrive.
  void Join(TestCharacter character = {}) {
    client = &server.Join(character);
    hero = &client->OnServer();
    const auto hear = [this](const std::string& text) { heard.push_back(text); };
    client->Local().TargetRpcShowGameMessage.Serve(client->Owner(), hear);
    client->Local().TargetRpcShowErrorMessage.Serve(client->Owner(), hear);
  }

  void Accept() {
    client->Local().CmdAcceptMainQuest();
    server.Settle();
  }

  void Complete() {
    client->Local().CmdCompleteMainQuest();
    server.Settle();
  }

  void Kill(const std::string& kind, int count) {
    for (; count > 0; --count) {
      auto& monster = server.GetWorld().Instantiate<Monster>(kind, hero->Position());
      monster.Spawn();
      Slay(monster, *hero);
      monster.Destroy();
    }
    server.Settle();
  }

  TestServer server;
  TestClient* client = nullptr;
  Player* hero = nullptr;
  std::vector<std::string> heard;
};

TEST_F(MainQuest, LeadsFromTheBeachToTheEaglesAndEndsThere) {
  // The lambdas read client and hero when they run, so the map can be built before Join has set
  // them. A step without an entry here can be completed as soon as it is accepted.
  const std::map<uint8_t, std::function<void()>> tasks = {
      {Step::BeachTutorial, [&] { Kill("Crab", 10), Kill("Octopus", 10); }},
      {Step::TakeBuff, [&] { client->Local().CmdReceivePhantomGuardianBuff(), server.Settle(); }},
      {Step::KillScorpionsAndSpiders, [&] { Kill("Spider", 10), Kill("Scorpion", 10); }},
      {Step::KillSnakes, [&] { Kill("Snake", 20); }},
      {Step::EnchantItem, [&] { TestState::MainQuestDone(*hero) = true; }},
      {Step::KillBoars, [&] { Kill("Boar", 20); }},
      {Step::KillEagles, [&] { Kill("Eagle", 20); }},
  };
  Join();
  for (uint8_t step = Step::BeachTutorial; step < Step::End; ++step) {
    Accept();
    if (tasks.contains(step)) {
      Complete();
      ASSERT_EQ(hero->MainQuestProgress(), step) << "paid before it was done";
      tasks.at(step)();
    }
    // Read after the task, so that experience from the kills is not taken for the step's reward.
    const int64_t experience = hero->Experience();
    Complete();
    ASSERT_EQ(hero->MainQuestProgress(), step + 1);
    EXPECT_GE(hero->Experience(), experience + 200);
    EXPECT_FALSE(hero->MainQuestIsAccepted() || hero->MainQuestFirstProgress() || hero->MainQuestSecondProgress());
  }
  Accept();
  Complete();
  EXPECT_EQ(client->Local().MainQuestProgress(), Step::End);
  EXPECT_EQ(hero->Coins(), 3750u);
  EXPECT_EQ(hero->Inventory().Items().back().Name(), ItemConstants::Name::ChaosCastleInvitation);
}

TEST_F(MainQuest, CountsEachKindOnlyUpToItsTarget) {
  Join();
  Accept();
  Kill("Crab", 9);
  Kill("Octopus", 9);
  heard.clear();
  // The first crab makes ten and is announced, the eleventh is not; the snake belongs to no target
  // of this step.
  Kill("Crab", 2);
  Kill("Snake", 1);
  Kill("Octopus", 2);
  EXPECT_THAT(heard, ElementsAre("Crabs: 10/10", "Octopus: 10/10", "Kill crabs and octopus quest completed"));
}

TEST_F(MainQuest, KeepsARewardOrAnOrbThatDoesNotFit) {
  Join({.inventory = std::vector(BaseConstants::InventorySlots, TestItem("Orb of Chance"))});
  TestState::MainQuestProgress(*hero) = Step::TalkToDevilArenaGuardian;
  Accept();
  Complete();
  EXPECT_EQ(hero->MainQuestProgress(), Step::TalkToDevilArenaGuardian);
  EXPECT_EQ(hero->Experience(), 0);

  TestState::MainQuestProgress(*hero) = Step::EnchantItem;
  // A step already done gives out no orb, so this has to be false for the full inventory to
  // matter.
  TestState::MainQuestDone(*hero) = false;
  Accept();
  EXPECT_THAT(heard, ElementsAre("There is no space in inventory", "There is no space in inventory"));
}

TEST_F(MainQuest, GivesTheOrbOnlyToOneWhoHasNone) {
  Join();
  TestState::MainQuestProgress(*hero) = Step::EnchantItem;
  Accept();
  Accept();
  ASSERT_EQ(hero->Inventory().Count(), 1);
  EXPECT_EQ(hero->Inventory()[0].Name(), "Orb of Divine (Quest item)");
  // One who has lost the orb before the step is done gets another.
  TestState::Inventory(*hero).Clear();
  Accept();
  EXPECT_EQ(hero->Inventory().Count(), 1);

  TestState::MainQuestDone(*hero) = true;
  TestState::Inventory(*hero).Clear();
  Accept();
  EXPECT_EQ(hero->Inventory().Count(), 0) << "the orb has done its work";
}

TEST_F(MainQuest, WhatIsDoneBeforeTheStepIsAcceptedDoesNotCount) {
  const struct {
    uint8_t step;
    NpcType place;
    std::function<void(Player&)> deed;
  } cases[] = {
      {Step::TakeBuff, NpcType::PhantomGuardian1, [](Player& player) { player.CmdReceivePhantomGuardianBuff(); }},
      {Step::EnchantItem, NpcType::Enchanter, [](Player& player) { player.CmdEnchanceItemWithDivine(0); }},
  };
  for (const auto& [step, place, deed] : cases) {
    // Each case needs a name of its own because the heroes all join the same server. The deed is
    // done twice, so there are two orbs, one for each attempt.
    Join({.name = "Hero" + std::to_string(int{step}),
          .position = server.PositionOf(place),
          .inventory = {TestItem("Bow"), TestItem("Orb of Divine"), TestItem("Orb of Divine")}});
    TestState::MainQuestProgress(*hero) = step;
    deed(client->Local());
    server.Settle();
    EXPECT_FALSE(hero->MainQuestIsDone()) << int{step};
    TestState::MainQuestAccepted(*hero) = true;
    deed(client->Local());
    server.Settle();
    EXPECT_TRUE(hero->MainQuestIsDone()) << int{step};
  }
}

TEST_F(MainQuest, TheGuardiansBlessThoseNearThemUpToLevel40) {
  // Levels 1 and 40 are the ends of the range that is blessed. The hero of 41 stands at a guardian
  // and is refused for the level alone, the hero of 2 for the place alone.
  const struct {
    int level;
    Vec2 position;
    int powerUp, protect;
  } cases[] = {
      {1, server.PositionOf(NpcType::PhantomGuardian1), 45, 50},
      {40, server.PositionOf(NpcType::PhantomGuardian2), 58, 58},
      {41, server.PositionOf(NpcType::PhantomGuardian1), 0, 0},
      {2, {0, 0}, 0, 0},
  };
  for (const auto& [level, position, powerUp, protect] : cases) {
    Join({.name = "Hero" + std::to_string(level), .level = level, .position = position});
    client->Local().CmdReceivePhantomGuardianBuff();
    server.Settle();
    EXPECT_EQ(hero->BuffValue(BuffType::GuardianPowerUp), powerUp) << level;
    EXPECT_EQ(hero->BuffValue(BuffType::GuardianProtect), protect) << level;
  }
}

}  // namespace
}  // namespace morvane
