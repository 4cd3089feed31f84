/*
 * Enchanting and crafting are sent as client commands to a real server, with the dice set
 * beforehand, and judged by the inventory that the client then sees. A test puts known goods into
 * known slots with Give, sets the roll, sends the command and reads the list through InventoryOf,
 * which first lets the server settle. The dice must be set before the command is handled, and
 * slots are counted anew after each change. Refusals are expected to leave the goods exactly as
 * they were.
 */
#include "server/economy/economy_test.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/character_main_quest.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Names = std::vector<std::string>;

const std::string kChance = "Orb of Chance", kBlessing = "Orb of Blessing", kDivine = "Orb of Divine";

class WorkshopTest : public EconomyTest {
 protected:
  // Clearing first makes the slot numbers in the tests match the order of the list.
  void Give(TestClient& client, const std::vector<GameItem>& items) {
    TestState::Inventory(client.OnServer()).Clear();
    for (const GameItem& item : items) client.OnServer().ServerAddEntry(item);
  }
  Random& Dice() { return _server.GetWorld().GetRandom(); }
};

TEST_F(WorkshopTest, DivineSpendsTheQuestOrbFirstAndCompletesTheQuestStep) {
  TestClient& ann = JoinAt(NpcType::Enchanter);
  TestState::MainQuestProgress(ann.OnServer()) = CharacterMainQuest::Ids::EnchantItem;
  TestState::MainQuestAccepted(ann.OnServer()) = true;
  Give(ann, {TestItem(kDivine), TestItem("Orb of Divine (Quest item)"), TestItem("Bow", 1, 5), TestItem("Potion")});
  // The potion and the slot beyond the list are refused. Slot 2 makes the bow +6 and uses up the
  // quest orb, which moves the bow to slot 1, where the last command finds it and leaves both it
  // and the plain orb alone.
  for (const uint8_t index : {3, 4, 2, 1}) ann.Local().CmdEnchanceItemWithDivine(index);
  EXPECT_THAT(InventoryOf(ann), ElementsAre(kDivine, "Bow +6", "Potion"));
  EXPECT_TRUE(ann.Local().MainQuestIsDone());

  const LogCapture log;
  // The second entry is a stack of no orbs, so having the entry is not enough to pay with it, and
  // there is no blessing orb at all.
  Give(ann, {TestItem("Bow"), TestItem(kDivine, 0)});
  ann.Local().CmdEnchanceItemWithDivine(0);
  ann.Local().CmdEnchanceItemWithBless(0, 0);
  EXPECT_EQ(InventoryOf(ann).front(), "Bow");
  EXPECT_TRUE(log.Has("[Hero] [CmdEnchanceItemWithDivine] [0]") && log.Has("[Hero] [CmdEnchanceItemWithBless] [0]"));
  EXPECT_THAT(log.errors, IsEmpty()) << "a player wrote them";
}

TEST_F(WorkshopTest, BlessingRollsAgainstItsChance) {
  struct Case {
    uint8_t level;
    int orbs, roll;
    Names after;
  };
  const auto untouched = [](const char* bow) { return Names{kChance, kBlessing, kChance, bow}; };
  // Without chance orbs a roll of 49 succeeds and 50 fails; one orb still loses at 55, while two
  // win at 59. The failure at +0 costs the orbs but no level. The last four ask for a blessing at
  // +9, for more orbs than she carries, or for a negative number.
  const Case cases[] = {
      {8, 0, 49, {kChance, kChance, "Bow +9"}},
      {8, 0, 50, {kChance, kChance, "Bow +7"}},
      {0, 1, 55, {kChance, "Bow"}},
      {0, 2, 59, {"Bow +1"}},
      {9, 0, 0, untouched("Bow +9")},
      {1, 3, 0, untouched("Bow +1")},
      {1, -1, 0, untouched("Bow +1")},
      {1, INT32_MIN, 0, untouched("Bow +1")},
  };
  TestClient& ann = JoinAt(NpcType::Enchanter);
  for (const Case& c : cases) {
    Give(ann, {TestItem(kChance), TestItem(kBlessing), TestItem(kChance), TestItem("Bow", 1, c.level)});
    Dice().Fix(c.roll);
    ann.Local().CmdEnchanceItemWithBless(3, c.orbs);
    EXPECT_EQ(InventoryOf(ann), c.after) << c.orbs << " orbs, roll " << c.roll;
  }
}

TEST_F(WorkshopTest, CraftingSpendsEverythingOrNothing) {
  struct Case {
    std::vector<uint8_t> picked;
    int orbs, roll;
    Names after;
  };
  const Names all{"Devil Key +2", kChance, "Devil Eye +2", "Devil Eye +1", "Devil Key +2"};
  // One orb wins at 74 and loses at 75, and a loss spends the parts too. The refused ones have, in
  // order, parts of different levels, two keys and no eye, one slot named twice, a slot beyond the
  // list, no parts, more orbs than carried, and a negative number.
  const Case cases[] = {
      {{0, 2}, 1, 74, {"Devil Eye +1", "Devil Key +2", "Devil Arena Invitation +2"}},
      {{0, 2}, 1, 75, {"Devil Eye +1", "Devil Key +2"}},
      {{2, 4, 0}, 0, 49, {kChance, "Devil Eye +1", "Devil Arena Invitation +2"}},
      {{0, 3}, 0, 0, all},
      {{0, 4}, 0, 0, all},
      {{0, 2, 2}, 0, 0, all},
      {{0, 2, 5}, 0, 0, all},
      {{}, 0, 0, all},
      {{0, 2}, 2, 0, all},
      {{0, 2}, -1, 0, all},
  };
  TestClient& ann = JoinAt(NpcType::MagicAnvil);
  for (const Case& c : cases) {
    Give(ann, {TestItem("Devil Key", 1, 2), TestItem(kChance), TestItem("Devil Eye", 1, 2), TestItem("Devil Eye", 1, 1),
               TestItem("Devil Key", 1, 2)});
    Dice().Fix(c.roll);
    ann.Local().CmdCraftItem(c.picked, c.orbs);
    EXPECT_EQ(InventoryOf(ann), c.after) << testing::PrintToString(c.picked) << " with " << c.orbs;
  }
}

TEST_F(WorkshopTest, ACraftedWeaponTakesItsRarityFromItsPartsAndWingsNone) {
  TestClient& ann = JoinAt(NpcType::MagicAnvil);
  const auto craft = [&](const char* first, RarityType firstRarity, const char* second, RarityType secondRarity) {
    Give(ann, {WithRarity(TestItem(first), firstRarity), WithRarity(TestItem(second), secondRarity), TestItem(kDivine),
               TestItem(kBlessing)});
    // The scripted 0 lets the craft succeed; the rolls after it are 99, which would have failed
    // it.
    Dice().Script({0});
    Dice().Fix(99);
    ann.Local().CmdCraftItem({0, 1, 2, 3}, 0);
    EXPECT_EQ(InventoryOf(ann).size(), 1u);
    return ann.OnServer().Inventory()[0];
  };

  EXPECT_EQ(craft("Chaos Axe Head", RarityType::Magic, "Chaos Axe Handle", RarityType::Unique).RarityType(),
            RarityType::Rare);

  const GameItem axe = craft("Chaos Axe Head", RarityType::Legendary, "Chaos Axe Handle", RarityType::Legendary);
  // The rolls that choose the options are all alike, so four different ones cannot be put down to
  // luck.
  EXPECT_EQ(Distinct(*axe.equipmentOptions.ToArray()).size(), 4u);
  EXPECT_EQ(&axe.ScriptedItem(), &ann.Local().Inventory()[0].ScriptedItem());

  // Compared whole with a plain item, so a rarity or an option carried over from the axe would
  // show.
  EXPECT_EQ(craft("Chaos Demon Axe", RarityType::Rare, "Feather", RarityType::Normal), TestItem("Fairy Wings"));
}

TEST_F(WorkshopTest, BothNeedTheirPlace) {
  // Joined without a position beside the enchanter or the anvil, with orbs and parts at hand, so
  // that nothing is spent from afar.
  TestClient& ann = _server.Join({.inventory = {TestItem("Bow"), TestItem(kDivine), TestItem(kBlessing),
                                                TestItem("Chaos Key", 1, 1), TestItem("Chaos Fang", 1, 1)}});
  ann.Local().CmdEnchanceItemWithDivine(0);
  ann.Local().CmdEnchanceItemWithBless(0, 0);
  ann.Local().CmdCraftItem({3, 4}, 0);
  EXPECT_EQ(InventoryOf(ann).size(), 5u);
}

}  // namespace
}  // namespace morvane
