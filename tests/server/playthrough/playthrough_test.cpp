// A newcomer of each class plays the main quest on the shipped world, from the registration to the last reward.
// Other games than the usual ones: server_tests --gtest_filter='*Playthrough*' --gtest_random_seed=N
#include <gtest/gtest.h>

#include "server/playthrough/bot.h"
#include "shared/model/character_main_quest.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest::Ids;

// PassMoment moves both worlds on by this much, so ten moments make up one unit of game time.
constexpr double kMoment = 0.1;

// Where the directions of the quest log lead.
constexpr Vec2 kCrabs{1, -14}, kOctopuses{-2, -34};
constexpr Vec2 kScorpions{82, -92}, kSpiders{96, -104}, kSnakes{120, -115}, kBoars{201, -136}, kEagles{208, -84};

// The figure to whom the governor sends the player at each of his errands.
constexpr std::pair<uint8_t, const char*> kErrands[] = {{Step::TalkToDevilArenaGuardian, "DevilArenaGuardian"},
                                                        {Step::TalkToChaosCastleGuardian, "ChaosCastleGuardian"},
                                                        {Step::TalkToMarketplace, "Marketplace"},
                                                        {Step::TalkToResetManager, "ResetManager"}};

// Takes a new name all the way into the world: account, login, character, selection, entry. Each
// step needs the one before it. The same name serves as login and as character, which is why the
// test can later call Rejoin with "Newcomer". The client stays with the server, so the returned
// reference must not outlive it.
TestClient& Register(TestServer& server, const std::string& name, WeaponType weapon) {
  TestClient& client = server.Connect();
  const AccountCreateMessage account{name, kTestPassword, kTestPassword, name + "@example.org"};
  EXPECT_TRUE(client.Ask<AccountCreateResponseMessage>(account).value().isSuccess);
  EXPECT_EQ(client.Login(name), "");
  const CharacterCreateMessage character{name, weapon.Id, "female_1"};
  EXPECT_TRUE(client.Ask<CharacterCreateResponseMessage>(character).value().isSuccess);
  EXPECT_TRUE(client.Ask<CharacterSelectResponseMessage>(CharacterSelectMessage{name}).value().isSuccess);
  EXPECT_TRUE(client.Enter(name));
  return client;
}

// The members at the end are built in the order in which they stand, and each needs earlier ones:
// Register needs the server, `player` needs a client that has entered the world, and the bot needs
// all of them. Moving one up would use something not yet built.
class Playthrough : public testing::TestWithParam<Build> {
 protected:
  // Static, because the server calls it while the fixture is still being built. The flag is 0
  // unless given, so plain runs share one seed.
  static void Seed(World& world) { world.GetRandom().Seed(GTEST_FLAG_GET(random_seed)); }

  // One frame of the server and one of the client.
  void PassMoment() {
    server.GetWorld().Step(kMoment);
    client.GetWorld().Step(kMoment);
  }

  // Waits for the step number as well as the accepted flag. Steps must therefore be taken in quest
  // order: when the log stands at another step, the wait cannot end well.
  void Accept(uint8_t step, std::string_view figure) {
    bot.Visit(figure);
    player.CmdAcceptMainQuest();
    bot.Await("accepting", [&] { return player.MainQuestIsAccepted() && player.MainQuestProgress() == step; });
  }

  void Complete(std::string_view figure) {
    // Read before the command is sent. Read afterwards, it might already be the raised number, and
    // the wait would then be for one step too many.
    const uint8_t step = player.MainQuestProgress();
    bot.Visit(figure);
    player.CmdCompleteMainQuest();
    bot.Await("completing", [&] { return player.MainQuestProgress() == step + 1; });
  }

  // Looked up anew at each call from the step the player is on, so the same two hunting helpers
  // serve every step with its own counts.
  QuestTargets Targets() const { return CharacterMainQuest::FromId(player.MainQuestProgress()).GetProgress(); }

  void HuntFirst(std::string_view monster, Vec2 ground) {
    bot.Hunt(monster, ground, [&] { return player.MainQuestFirstProgress() < Targets().firstCount; });
  }

  void HuntSecond(std::string_view monster, Vec2 ground) {
    bot.Hunt(monster, ground, [&] { return player.MainQuestSecondProgress() < Targets().secondCount; });
  }

  void TakeBlessing() {
    bot.Visit("PhantomGuardian1");
    player.CmdReceivePhantomGuardianBuff();
    bot.Await("the blessing", [&] { return player.Buffs().Contains(BuffType::GuardianProtect); });
  }

  // Serves steps with a single kind of monster, as only the first counter is filled. The bot shops
  // after accepting and before the hunt, so it sets out with what it could buy.
  void HuntForTheGovernor(uint8_t step, std::string_view monster, Vec2 ground) {
    Accept(step, "Governor");
    bot.Shop();
    HuntFirst(monster, ground);
    Complete("Governor");
  }

  TestServer server{{.shippedWorld = true, .configure = Seed}};
  TestClient& client = Register(server, "Newcomer", GetParam().weapon);
  Player& player = client.Local();
  RoadMap valley{*server.content, "maps/valley.json"};
  // The bot keeps references to the player, the build and the map, and its callback uses both
  // worlds through `this`.
  Bot bot{player, GetParam(), valley, [this] { PassMoment(); }};
};

// Every Complete raises the progress by one, and the next Accept expects exactly that number, so
// the calls below must follow the order of the quest.
TEST_P(Playthrough, FromTheBeachToTheLastEagle) {
  bot.Improve();
  Accept(Step::BeachTutorial, "Tutor");
  HuntFirst("Crab", kCrabs);
  HuntSecond("Octopus", kOctopuses);
  Complete("Tutor");
  EXPECT_EQ(bot.Done().deaths, 0) << "the beach must be survived without a potion";

  Accept(Step::GoToTownToGovernor, "Tutor");
  Complete("Governor");
  Accept(Step::TakeBuff, "Governor");
  TakeBlessing();
  Complete("Governor");

  // Written out because this step has two kinds of monster to count.
  Accept(Step::KillScorpionsAndSpiders, "Governor");
  HuntFirst("Scorpion", kScorpions);
  HuntSecond("Spider", kSpiders);
  Complete("Governor");
  HuntForTheGovernor(Step::KillSnakes, "Snake", kSnakes);

  Accept(Step::TalkToEnchanter, "Governor");
  Complete("Enchanter");
  Accept(Step::EnchantItem, "Enchanter");
  bot.Improve();
  bot.EnchantNewShield();
  Complete("Enchanter");
  HuntForTheGovernor(Step::KillBoars, "Boar", kBoars);

  // Each errand is accepted from the governor but completed at the figure it leads to, so the bot
  // walks back to him before the next one.
  for (const auto& [step, figure] : kErrands) {
    Accept(step, "Governor");
    Complete(figure);
  }
  HuntForTheGovernor(Step::KillEagles, "Eagle", kEagles);

  const Deeds& done = bot.Done();
  EXPECT_EQ(player.MainQuestProgress(), Step::End);
  EXPECT_GE(player.Level(), 10) << "the quest must lead to the level of the first cave";
  EXPECT_EQ(done.deaths, 0);
  // These counts make sure that the run really used skills, potions, loot and trade. Reaching the
  // end of the quest would not prove it.
  EXPECT_GT(done.casts, 0);
  EXPECT_GT(done.drinks, 0);
  EXPECT_GT(done.bagsLooted, 0);
  EXPECT_GT(done.sales, 0);
  EXPECT_GT(done.purchases, 0);

  // Copied before the logout, to be compared with what the character has when it comes back.
  const int64_t experience = player.Experience();
  client.Logout();
  ASSERT_EQ(server.Rejoin("Newcomer").Local().Experience(), experience);
}

// The test names come from the output operator of Build, which prints the weapon, so no two builds
// may share a weapon name.
INSTANTIATE_TEST_SUITE_P(EveryClass, Playthrough, testing::ValuesIn(AllBuilds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace morvane
