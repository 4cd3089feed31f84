/*
 * Plays the Chaos Castle event on a test server: players enter while the entry is open, break
 * objectives and slay monsters until the boss falls, then take rewards from the chest or are sent
 * home. The fixture's helpers have to follow the event's clock, so OpenEntry comes first, then
 * Enter, then AwaitStart. Helpers that send a command settle the server before they return, so a
 * test can check the outcome at once. The last test needs no server and rolls the rewards from
 * chosen draws.
 */
#include "events_test.h"
#include "platform/physics/physics.h"
#include "server/events/chaos_castle_rewards.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint8_t kCastle = 2;

class ChaosCastle : public EventsTest {
 protected:
  void Enter(Goer& goer) {
    goer.player.Teleport(server.PositionOf(NpcType::ChaosCastleGuardian));
    goer.Local().CmdEnterChaosCastle(kCastle);
    server.Settle();
    ASSERT_EQ(goer.player.MapRegion(), CharacterMapRegion::ChaosCastle);
  }

  // Everybody has to enter between these two calls, because the entry closes when the event
  // starts. Hour 1 is odd and so belongs to the castle; the even hours are the arena's.
  void Play(std::initializer_list<Goer*> goers) {
    OpenEntry(1);
    for (Goer* goer : goers) Enter(*goer);
    AwaitStart();
  }

  // Gives nullopt when no answer came and an empty list when the server answered with nothing,
  // which the tests tell apart. The answer lives in a shared pointer because the callback holds on
  // to it and may outlive this call.
  std::optional<std::vector<LootItem>> AskChest(Goer& goer, uint8_t castle = kCastle) {
    const auto answer = std::make_shared<std::optional<std::vector<LootItem>>>();
    goer.Local().TargetRpcChaosCastleRewardChestItemsCallback.Serve(
        goer.client.Owner(), [answer](const std::vector<LootItem>& items) { *answer = items; });
    goer.Local().CmdGetChaosCastleRewardChestItems(castle);
    server.Settle();
    return *answer;
  }

  void Take(Goer& goer, uint8_t slot) {
    goer.Local().CmdPickUpChaosDungeonRewardItem(slot, kCastle);
    server.Settle();
  }

  // Everything but the players and what the fallen have dropped.
  int CastleObjects() {
    return Count(OnEventGrounds<NetworkObject>(world),
                 [](NetworkObject* object) { return object->Values().Has("look"); });
  }

  std::vector<EventObjectEntity*> Objectives() { return OnEventGrounds<EventObjectEntity>(world); }

  // The oldest one that can be attacked.
  void BreakNext(Goer& goer) {
    Slay(*SingleOrDefault(Objectives(), [](auto* objective) { return objective->CanBeAttacked(); }), goer.player);
    server.Run(0.5);
  }

  // How many of them are back after the next check.
  size_t SlayAllAndWait(Goer& goer) {
    for (Monster* monster : Monsters()) {
      monster->ServerSetStateIdle();
      Slay(*monster, goer.player);
    }
    server.Run(10.5);
    return Monsters().size();
  }
};

TEST_F(ChaosCastle, IsPlayedFromTheGuardianToTheRewardTwiceRunning) {
  Goer& ann = Join("Ann");
  for (int run = 0; run < 2; ++run) {
    Play({&ann});
    EXPECT_THAT(OnEventGrounds<EntranceBlock>(world), IsEmpty());
    Monster& ofTheWave = *Monsters().front();
    const int wavePoints = ofTheWave.Level();
    Slay(ofTheWave, ann.player);
    Slay(*Monsters().front(), ann.player);  // A guard, which scores nothing.
    GameEntity& boss = BreakThroughToBoss(server, ann.player);
    const auto& chest = *OnEventGrounds<ChaosCastleRewardChest>(world).at(0);
    EXPECT_FALSE(chest.Openable());

    // The waves are still on their way, and one blow strikes the boss and the monster behind it.
    Monster& bystander = *Monsters().front();
    // The boss has to fall first: that ends the scoring, so the bystander slain after it brings no
    // experience.
    Slay(boss, ann.player);
    const int64_t experience = ann.player.Experience();
    Slay(bystander, ann.player);
    EXPECT_EQ(ann.player.Experience(), experience);
    ann.heard.clear();
    server.Run(1);
    EXPECT_TRUE(chest.Openable());
    EXPECT_EQ(CastleObjects(), 2) << "the chest and the archangel";
    // Six objectives of 600, the boss's 1200 and 10000, and 6 for each of the 597 seconds left.
    ASSERT_EQ(ann.endPanels.size(), 1u);
    // The tolerance of 6 is one second's worth of points. Taking the panels out leaves the list
    // empty, so that the next run again finds exactly one.
    EXPECT_NEAR(std::exchange(ann.endPanels, {})[0], wavePoints + 3600 + 11200 + 6 * 597, 6);

    const uint64_t coins = ann.player.Coins();
    const size_t rewards = AskChest(ann)->size();
    Take(ann, 0);
    // The list closes up after a pick, so slot 0 now names the next reward. Slot 200 lies past the
    // end and takes nothing, which leaves the list two shorter.
    Take(ann, 0);
    Take(ann, 200);
    EXPECT_EQ(ann.player.Coins(), coins + 250'000);
    EXPECT_EQ(ann.player.Inventory().Items().back().Name(), "Orb of Chance");
    EXPECT_EQ(AskChest(ann)->size(), rewards - 2);

    server.Skip(241);
    EXPECT_TRUE(ann.IsHome());
    EXPECT_EQ(CastleObjects(), 0);
    // By now 1 + 241 + 660 = 902 seconds have passed since the victory, beyond the event's
    // ordinary end, and the four closing messages must still be the only ones.
    server.Skip(660);
    EXPECT_THAT(ann.heard, ElementsAre("Chaos Castle Dungeon will be closed in 4 minutes",
                                       "Chaos Castle Dungeon will be closed in 3 minutes",
                                       "Chaos Castle Dungeon will be closed in 2 minutes",
                                       "Chaos Castle Dungeon will be closed in 1 minute"));
  }
}

TEST_F(ChaosCastle, GuardsComeBackOnlyWhileWhatTheyGuardStands) {
  Goer &ann = Join("Ann"), &bob = Join("Bob");
  Play({&ann, &bob});
  constexpr size_t kGuards = 6;
  // Newcomers appear as soon as the objective breaks, the returning are back after all have been
  // slain, and the standing are the objectives left. Breaking the entrance doors with 6 guards
  // alive gives 6 + 28 = 34 monsters, of which 12 return; the left crystal then adds none and ends
  // the return of its 6 guards, so 6 come back.
  const struct {
    const char* broken;
    size_t newcomers, returning, standing;
  } stages[] = {
      {"entrance doors", 16 + 2 * kGuards, 2 * kGuards, 3},
      {"left crystal", 0, kGuards, 2},
      {"right crystal", kGuards, kGuards, 1},
      {"first doors", 12 + kGuards, kGuards, 1},
      {"hall doors", 24 + 2 * kGuards, 2 * kGuards, 3},
      {"left hall crystal", 0, kGuards, 2},
      {"right hall crystal", kGuards, kGuards, 1},
  };
  EXPECT_EQ(Monsters().size(), 12 + kGuards);
  EXPECT_EQ(SlayAllAndWait(ann), kGuards);
  for (const auto& [broken, newcomers, returning, standing] : stages) {
    const size_t before = Monsters().size();
    BreakNext(ann);
    EXPECT_EQ(Monsters().size(), before + newcomers) << broken;
    ASSERT_EQ(Objectives().size(), standing) << broken;
    EXPECT_EQ(Objectives()[0]->CanBeAttacked(), standing == 1) << broken;
    EXPECT_EQ(SlayAllAndWait(ann), returning) << broken;
  }
  for (Monster* guard : Monsters()) Slay(*guard, ann.player);
  BreakNext(ann);
  server.Run(10.5);
  EXPECT_EQ(Monsters().size(), 1u) << "the boss alone";
}

TEST_F(ChaosCastle, TheBlockOfACastleThatEverybodyLeftGoesAtTheEnd) {
  Goer& ann = Join("Ann");
  OpenEntry(1);
  for (int visit = 0; visit < 2; ++visit) {
    Enter(ann);
    const Vec2 arrival = ann.player.Position();
    EXPECT_FALSE(world.GetPhysics().IsLineClear(arrival, arrival + Vec2{0, 10}));
    ann.Local().CmdWarpFromChaosCastle();
    server.Settle();
    EXPECT_TRUE(ann.IsHome());
  }
  AwaitStart();
  // Nobody is inside at the start, so the block stays, unlike in a castle that is played, and it
  // is the one object there until the end.
  EXPECT_EQ(CastleObjects(), 1);
  server.Skip(905);
  EXPECT_EQ(CastleObjects(), 0);
}

TEST_F(ChaosCastle, TheEventsEndCutsALateVictorysCountdownShort) {
  Goer& ann = Join("Ann");
  Play({&ann});
  // With AwaitStart's 3 seconds the boss falls about 850 seconds in. The time points count down
  // from 600, so 600 - 850 = -250 seconds cost 1500, and 14800 becomes 13300. Another 55 seconds
  // pass the end at 900, long before a victory's own four minutes are over.
  server.Skip(847);
  Slay(BreakThroughToBoss(server, ann.player), ann.player);
  server.Skip(55);
  EXPECT_NEAR(ann.endPanels.at(0), 3600 + 11200 - 6 * 250, 6);
  EXPECT_TRUE(ann.IsHome());
  EXPECT_EQ(ann.heard.back(), "Chaos Castle Dungeon ends.");
  EXPECT_EQ(CastleObjects(), 0);
  EXPECT_THAT(*AskChest(ann), IsEmpty());
}

TEST_F(ChaosCastle, TheChestServesOnlyThoseWhoAreStillInsideAndHaveRoom) {
  Goer &ann = Join("Ann"), &bob = Join("Bob");
  Play({&ann, &bob});
  Slay(BreakThroughToBoss(server, ann.player), ann.player);
  bob.Local().CmdWarpFromChaosCastle();
  EXPECT_THAT(*AskChest(bob), IsEmpty());
  Take(bob, 0);
  EXPECT_EQ(bob.player.Coins(), 0u);

  while (ann.player.InventoryHaveSlots(1)) ann.player.ServerAddEntry(TestItem("Orb of Blessing"));
  const size_t rewards = AskChest(ann)->size();
  Take(ann, 1);
  EXPECT_EQ(AskChest(ann)->size(), rewards);
  // Castle 1 exists but is not the one she is in, so she gets an empty list; 0 and 7 name no
  // castle and get no answer at all.
  EXPECT_THAT(*AskChest(ann, 1), IsEmpty());
  EXPECT_FALSE(AskChest(ann, 0) || AskChest(ann, 7));
}

TEST_F(ChaosCastle, TheArchangelsWarpWorksNowhereElse) {
  Goer& ann = Join("Ann");
  ann.Local().CmdWarpFromChaosCastle();
  server.Settle();
  EXPECT_FALSE(ann.IsHome());
}

TEST(ChaosCastleRewards, GrowWithTheCastleAndKeepTheirRarityOnTheWire) {
  const auto names = [](const auto& rewards) {
    return Select(SkipCustom(rewards, 1), [](const DropGameItem& drop) { return std::string(drop.gameItem.Name()); });
  };
  Random random;
  random.Script({0, 1, 3, 0});
  EXPECT_THAT(names(RollChaosCastleRewards(1, random)),
              ElementsAre("Orb of Chance", "Orb of Divine", "Orb of Blessing"));

  // In castle 2 a draw of 4 still gives Magic and a 5 Normal, while in castle 6 a 44 is still
  // Magic. The same draw of 4 climbs from Magic through Rare to Unique in castles 2 to 4.
  const struct {
    int castle, draw;
    RarityType rarity;
  } cases[] = {{2, 4, RarityType::Magic},  {2, 5, RarityType::Normal}, {3, 4, RarityType::Rare},
               {4, 4, RarityType::Unique}, {5, 5, RarityType::Unique}, {6, 14, RarityType::Legendary},
               {6, 44, RarityType::Magic}, {6, 45, RarityType::Normal}};
  for (const auto& [castle, draw, rarity] : cases) {
    random.Fix(draw);
    const std::vector<DropGameItem> rewards = RollChaosCastleRewards(castle, random);
    ASSERT_EQ(rewards.size(), 3u);
    // The item is checked after a trip through Writer and Reader, so a rarity that gets lost on
    // the way fails here too.
    Writer writer;
    writer.Write(rewards.back().gameItem);
    const auto ingredient = Reader(writer.Data()).Read<GameItem>();
    EXPECT_TRUE(ingredient.IsChaosWeaponIngredient());
    EXPECT_EQ(ingredient.RarityType(), rarity) << castle << " " << draw;
  }
}

}  // namespace
}  // namespace morvane
