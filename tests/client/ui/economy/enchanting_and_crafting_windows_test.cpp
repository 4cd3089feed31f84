/*
 * Plays the enchanting and crafting windows through a TownGame: a test stocks the inventory, talks
 * to the townsperson, clicks, and compares the window's texts with what the player holds
 * afterwards. In both windows items are first laid on the anvil and orbs then raise the chance,
 * and carrying it out changes the inventory on the server. The effect of a click can be read right
 * after it, while a change made directly on the server's player needs a Settle first. Rows are
 * addressed by their place in the list, so a path means another item once the list changes.
 */
#include "client/ui/economy/economy_game.h"

namespace morvane {
namespace {

TEST(EnchantingWindowTest, BlessesWithOrbsOfChanceAndThenSaysThatNoOrbIsLeft) {
  // The second number is the amount and the third the level. The Mace at +9 is not offered for
  // enchanting, and neither are the orbs, so only the Bow and the shield are listed.
  TownGame game({.inventory = {TestItem("Orb of Blessing"), TestItem("Mace", 1, 9), TestItem("Bow", 1, 6),
                               TestItem("Orb of Chance"), TestItem("Orb of Chance"), TestItem("Bone Shield")}});
  game.TalkTo("Enchanter");
  EXPECT_THAT(NamesIn(game.screen, "enchanting/items"), ElementsAre("Bow +6", "Bone Shield"));
  game.Look("enchanting-empty");
  game.Click("enchanting/items/0/action");
  // What lies on the anvil already cannot be selected again.
  EXPECT_FALSE(game.screen.Find("enchanting/items/0/action").IsEnabled());
  EXPECT_TRUE(game.screen.Find("enchanting/items/1/action").IsEnabled());
  EXPECT_FALSE(game.screen.IsShown("divine"));
  game.Click("blessing");
  // With no Orb of Chance added, there is none to take back.
  EXPECT_FALSE(game.screen.Find("removeOrb").IsEnabled());
  // Two Orbs of Chance are owned, so the count goes 0, 1, 2, 2, 1: the first removal has nothing
  // to take and the third addition has no orb left.
  for (const char* button : {"removeOrb", "addOrb", "addOrb", "addOrb", "removeOrb"}) game.Click(button);
  EXPECT_TRUE(game.screen.Find("removeOrb").IsEnabled());
  EXPECT_EQ(game.screen.Text("rate"), "55%");
  EXPECT_EQ(game.screen.Text("chanceText"), "(1)");
  game.Look("enchanting");

  // A roll of 54 lies just below the 55% shown, so the blessing succeeds and the Bow rises from +6
  // to +7.
  game.server.GetWorld().GetRandom().Fix(54);
  game.Click("enchant");
  // The Orb of Blessing and the one added Orb of Chance are used up, while the orb that was taken
  // back remains.
  EXPECT_THAT(Listed(game.Local().Inventory()), ElementsAre("Mace +9", "Bow +7", "Orb of Chance", "Bone Shield"));
  EXPECT_FALSE(game.screen.IsShown("chosen") || game.screen.IsShown("enchant"));
  // The enchanted item stands out in the list, with its new level.
  EXPECT_EQ(game.screen.Text("enchanting/items/0/name"), "Bow +7");
  EXPECT_TRUE(Button(game.screen.Find("enchanting/items/0")).IsSelected());
  EXPECT_FALSE(Button(game.screen.Find("enchanting/items/1")).IsSelected());
  game.Look("enchanting-enchanted");
  // An Orb of Chance is still held, but it only improves the odds and does not count as an
  // enchanting orb.
  game.Click("enchanting/items/0/action");
  EXPECT_TRUE(game.screen.Shows("You don't have any enchanting orb"));
}

TEST(EnchantingWindowTest, LeadsThroughTheEnchantersQuestSteps) {
  TownGame game({.inventory = {TestItem("Mace", 1, 6), TestItem("Bow")}});
  game.SetQuest(CharacterMainQuest::TalkToEnchanter, true, true);
  game.TalkTo("Enchanter");
  game.Look("enchanting-quest");
  game.Click("talkPage/complete");
  // Each step of the quest needs a new talk: the first completes the visit, the second accepts the
  // task, and the third opens the window itself.
  game.TalkTo("Enchanter");
  game.Click("enchantItemPage/accept");

  game.TalkTo("Enchanter");
  // The anvil is empty again after each enchantment, so the orb has to be chosen anew for the
  // second item.
  for (const char* row : {"enchanting/items/0/action", "enchanting/items/1/action"}) {
    game.Click(row);
    game.Click("divine");
    EXPECT_EQ(game.screen.Text("rate"), "100%");
    game.Look("enchanting-divine");
    game.Click("enchant");
  }
  EXPECT_THAT(NamesIn(game.screen, "enchanting/items"), ElementsAre("Mace +6", "Bow +1"));
  // The highlight belongs to the item enchanted last, so the Bow has it and the Mace does not.
  EXPECT_FALSE(Button(game.screen.Find("enchanting/items/0")).IsSelected());
  EXPECT_TRUE(Button(game.screen.Find("enchanting/items/1")).IsSelected());

  game.Click("enchanting/close");
  game.TalkTo("Enchanter");
  game.Click("enchantItemPage/complete");
  EXPECT_EQ(game.Local().MainQuestProgress(), CharacterMainQuest::Ids::KillBoars);
  // With the last page completed, nothing may keep the player blocked.
  EXPECT_FALSE(game.Own().IsBlocked());
}

// A long name on the anvil once pushed the sure chance past the window's right edge.
TEST(EnchantingWindowTest, TheSureChanceOfALongNameStaysWithinTheWindow) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "desktop");
    TownGame game({.inventory = {TestItem("Steel Sword", 1, 1), TestItem("Orb of Divine")}},
                  touch ? TouchDisplay() : DisplayOptions{});
    game.TalkTo("Enchanter");
    game.Click("enchanting/items/0/action");
    game.Click("divine");
    EXPECT_EQ(game.screen.Text("chosen/name"), "Steel Sword +1");
    EXPECT_EQ(game.screen.Text("rate"), "100%");
    // The text checks pass wherever the text is drawn, so it takes the picture to show that the
    // chance stays inside the window. Both layouts get their own.
    game.Look(touch ? "enchanting-divine-touch" : "enchanting-divine-long");
  }
}

TEST(CraftingWindowTest, NarrowsTheListAndKeepsTheChanceTrueToTheOrbsAdded) {
  TownGame game({.inventory = {TestItem("Devil Key", 1, 1), TestItem("Devil Eye", 1, 2), TestItem("Devil Eye", 1, 1),
                               WithRarity(TestItem("Devil Eye", 1, 1), RarityType::Magic), TestItem("Feather"),
                               TestItem("Orb of Chance"), TestItem("Orb of Chance"), TestItem("Orb of Chance")}});
  game.TalkTo("MagicAnvil");
  // Eight entries are held, but the three Orbs of Chance are added by their own button and not
  // listed, which leaves five.
  EXPECT_EQ(NamesIn(game.screen, "crafting/items").size(), 5u);
  game.Click("crafting/items/0/action");
  // What lies on the anvil cannot be chosen twice.
  EXPECT_FALSE(game.screen.Find("crafting/items/0/action").IsEnabled());
  // With the key on the anvil only fitting items remain: both Devil Eyes at +1 stay, the magic one
  // included, while the one at +2 and the Feather go.
  EXPECT_THAT(NamesIn(game.screen, "crafting/items"), ElementsAre("Devil Key +1", "Devil Eye +1", "Devil Eye +1"));
  EXPECT_FALSE(game.screen.IsShown("craft") || game.screen.IsShown("workbench/ingredient1/icon"));

  game.Click("crafting/items/1/action");
  game.Click("addOrb");
  // The orb was added before this last ingredient, and the rate has to take in both, whatever the
  // order.
  game.Click("crafting/items/2/action");
  EXPECT_EQ(game.screen.Text("rate"), "75%");
  game.Click("addOrb");
  game.Click("addOrb");
  EXPECT_EQ(game.screen.Text("rate"), "100%");
  game.Click("craft");
  // The key and both eyes are spent, but only two of the three orbs. The chance had reached 100%
  // by then, so the third click on addOrb used nothing.
  EXPECT_THAT(Listed(game.Local().Inventory()),
              ElementsAre("Devil Eye +2", "Feather", "Orb of Chance", "Devil Arena Invitation +1"));
  EXPECT_FALSE(game.screen.IsShown("workbench/ingredient0/icon"));
  // What was made stands where the results stood.
  EXPECT_TRUE(game.screen.IsShown("workbench/result0/icon"));
  EXPECT_FALSE(game.screen.IsShown("workbench/result1/icon"));
  game.Look("crafting-crafted");
  game.Click("workbench/result0");
  EXPECT_EQ(game.screen.Text("itemInfo/itemName"), "Devil Arena Invitation +1");
}

TEST(CraftingWindowTest, ShowsEveryResultAndForgetsItsPicksWhenTheInventoryShifts) {
  TownGame game({.inventory = {TestItem("Potion"), TestItem("Chaos Staff"), TestItem("Feather"),
                               TestItem("Orb of Divine"), TestItem("Orb of Blessing")}});
  game.TalkTo("MagicAnvil");
  // An empty anvil has nothing to clear.
  EXPECT_FALSE(game.screen.Find("clear").IsEnabled());
  // The four rows keep their places while the list narrows, because each item picked still fits
  // the recipe together with the others.
  for (int row = 0; row < 4; ++row) {
    game.Click(fmt::format("crafting/items/{}/action", row));
    EXPECT_FALSE(game.screen.Find(fmt::format("crafting/items/{}/action", row)).IsEnabled());
  }
  game.Look("crafting");
  // No Orb of Chance is held, so the click changes no rate and puts the reason where the count
  // would stand.
  game.Click("addOrb");
  EXPECT_EQ(game.screen.Text("chanceText"), "You don't have any Orb of Chance");
  game.Click("workbench/result2");
  EXPECT_EQ(game.screen.Text("itemInfo/itemName"), "Fairy Wings");
  game.Click("itemInfo/close");

  // Taking the first entry moves the later ones up, so the places picked before no longer mean the
  // same items. The window drops its picks, and the craft button goes with them.
  game.OnServer().ServerTakeEntry(0);
  game.server.Settle();
  EXPECT_FALSE(game.screen.IsShown("craft"));

  game.Click("recipes");
  game.Look("crafting-book");
  // The player does not hold a Chaos Fang, so the details come from the recipe and carry their own
  // title.
  game.Click("entries/3/ingredient1");
  EXPECT_EQ(game.screen.Text("itemInfo/title"), "Recipe Item");
  EXPECT_EQ(game.screen.Text("itemInfo/itemName"), "Chaos Fang");
  game.Click("itemInfo/close");
  game.Click("recipeBook/close");
  game.Click("crafting/close");
  EXPECT_FALSE(game.Own().IsBlocked());
}

}  // namespace
}  // namespace morvane
