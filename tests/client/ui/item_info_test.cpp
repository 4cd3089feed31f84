// What an item's card says, and the deals that it offers to the window that owns it.
#include <gmock/gmock.h>

#include "client/ui/items/item_info_ui_controller.h"
#include "support/gui/test_game.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Works the card alone, without a shop or market window around it. Purchases and sales land in one
// list in the order they happen, so a test can check a whole series of deals at its end.
class ItemInfo : public testing::Test {
 protected:
  ItemInfo() {
    const auto note = [this](uint8_t index, uint8_t amount) { deals.emplace_back(index, amount); };
    card.BuyItemEvent.Connect(note);
    card.SellItemEvent.Connect(note);
  }

  std::string Text(const std::string& name) { return game.screen.Text("itemInfo/" + name); }
  bool Shows(const std::string& name) { return game.screen.IsShown("itemInfo/" + name); }
  void Click(const std::string& name, int times = 1) {
    while (times-- > 0) game.screen.Click("itemInfo/" + name);
  }

  // Must stay the first member, because card and scope are built from it. Only Mind is raised,
  // which lets the tests tell a requirement for Int from one that Mind can also meet.
  TestGame game{{.edit = [](Character& hero) { hero.Mind = 500; }}};
  ItemInfoUIController& card = game.GetWorld().Create<ItemInfoUIController>(game.Hud().Root());
  World::Scope scope{game.GetWorld()};
  // Wider than the uint8_t values of the events, so that amounts compare and print as numbers, not
  // characters.
  std::vector<std::pair<int, int>> deals;
};

TEST_F(ItemInfo, EachKindShowsItsOwnLinesAndNoOthers) {
  const struct {
    const char *item, *rarity;
    std::set<std::string> lines;
  } cases[] = {
      {"Wooden Staff", "Normal One-Handed Staff", {"damage", "magicDamage", "scaling", "requiredInt"}},
      {"Bone Shield", "Normal Shield", {"defence", "defenceRate", "requiredIntOrMind"}},
      {"Bronze Boots", "Normal Heavy Boots", {"defence"}},
      {"Angel Wings", "Wings", {"defence", "absorbDamage", "requiredLevel"}},
      {"Potion", "", {}},
  };
  for (const auto& [item, rarity, lines] : cases) {
    card.ShowSimpleInfo(TestItem(item), "Title");
    EXPECT_EQ(Text("rarity"), rarity);
    // The full set of lines is checked for every item, so a line left over from the card shown
    // before is caught. No case names options or buttons, hence both must stay hidden throughout.
    for (const char* line : {"damage", "magicDamage", "scaling", "defence", "defenceRate", "absorbDamage",
                             "requiredInt", "requiredIntOrMind", "requiredLevel", "options", "buttons"}) {
      EXPECT_EQ(Shows(line), lines.contains(line)) << item << ": " << line;
    }
  }
}

TEST_F(ItemInfo, ARequirementIsRedOnlyForAJudgedPlayerWhoMissesIt) {
  const auto colorOf = [&](const std::string& line) { return game.screen.Find("itemInfo/" + line).GetColor(); };
  // 500 Mind satisfies the helmet's either-or requirement, while the staff below asks for Int
  // alone and turns red. The same staff on a market card is not judged and keeps the default
  // colour.
  card.ShowSimpleInfo(TestItem("Legendary Helmet"), "");
  EXPECT_EQ(colorOf("requiredIntOrMind"), ItemDescription::kDefaultColor);
  card.ShowSimpleInfo(TestItem("Dragon Staff"), "");
  EXPECT_EQ(colorOf("requiredInt"), ItemDescription::kMissedColor);
  card.ShowMarketBuyInfo(TestItem("Dragon Staff"), "Cost: 5 coins");
  EXPECT_EQ(colorOf("requiredInt"), ItemDescription::kDefaultColor);
}

TEST_F(ItemInfo, OnlyTheOptionsOfTheItemsOwnGroupAreListed) {
  const auto optionsOf = [&](const char* name) {
    GameItem item = TestItem(name);
    // Every item gets the same four ids, so the differences between the lists come from the item's
    // kind alone; ids outside its group give no line and no gap.
    item.equipmentOptions = OptionIds::Bytes{14, 7, 13, 99};
    card.ShowSimpleInfo(item, "");
    return game.screen.Texts("itemInfo/options");
  };
  EXPECT_THAT(optionsOf("Short Sword"), ElementsAre("Critical damage +5%"));
  EXPECT_THAT(optionsOf("Ring"), ElementsAre("Maximum life +4%", "Reflects 5% of damage"));
  EXPECT_THAT(optionsOf("Necklace"), ElementsAre("Critical damage +5%"));
}

TEST_F(ItemInfo, AnAmountStaysBetweenOneAndWhatCanBeDealt) {
  card.ShowMerchantItemInfo(TestItem("Potion", 7), false, 3, 10);
  Click("removeOne");
  EXPECT_EQ(Text("amount"), "x1");
  // From 1, nine steps would reach 10, but the stack holds 7, so the price stops at 7 x 10 = 70.
  Click("addOne", 9);
  EXPECT_EQ(Text("buySellInfo"), "Sell price: 70");
  Click("sell");
  EXPECT_FALSE(card.IsShown());

  card.ShowMerchantItemInfo(TestItem("Potion"), true, 5, 2000000000);
  // The slider stops near its end and one more step reaches the maximum of 255. The price, 255 x
  // 2000000000, is far beyond 32 bits and must be multiplied in a wider type.
  game.screen.Slide("itemInfo/amountSlider", 0.99f);
  Click("addOne");
  EXPECT_EQ(Text("buySellInfo"), "Buy price: 510000000000");
  game.Look("hud_merchant_card");
  Click("buy");

  card.ShowMarketSellInfo(9, TestItem("Potion", 7));
  Click("sell");
  // A market sale deals a single piece even from a stack of 7, so the last pair ends in 1.
  EXPECT_THAT(deals, ElementsAre(Pair(3, 7), Pair(5, 255), Pair(9, 1)));

  card.ShowMerchantItemInfo(TestItem("Orb of Divine (Quest item)"), false, 0, 1);
  EXPECT_FALSE(Shows("sell") || Shows("amountSection"));
}

}  // namespace
}  // namespace morvane
