/*
 * Checks three lookup tables that turn an identifier into something else: quest steps into
 * rewards, enumeration numbers into display texts, and item numbers into names and back. Much of
 * it concerns the difference between an entry that is present but empty and one that is absent,
 * since the first gives an empty value and the second throws std::out_of_range.
 */
#include <gtest/gtest.h>

#include "shared/items/item_constants.h"
#include "shared/items/item_id_name_data.h"
#include "shared/items/quest_data.h"
#include "shared/model/character_main_quest.h"
#include "shared/model/enumeration_dictionary.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

using EnumerationDictionary::GetDisplayValueById;

TEST(QuestData, PaysEveryStepButTheFirstAndTheLast) {
  const auto reward = [](CharacterMainQuest step) { return QuestData::Instance().GetMainQuestReward(step.Id); };
  const auto supplies = reward(CharacterMainQuest::BeachTutorial).Items.value();
  ASSERT_EQ(supplies.size(), 2u);
  EXPECT_EQ(supplies[1].Name(), "Ether");
  EXPECT_EQ(supplies[1].amount, 10);
  EXPECT_EQ(reward(CharacterMainQuest::TalkToChaosCastleGuardian).Items.value().at(0).itemLevel, 1);
  // This step has an entry that merely lacks items, so the lookup succeeds; for None and End the
  // lookup itself throws.
  EXPECT_FALSE(reward(CharacterMainQuest::GoToTownToGovernor).Items);
  EXPECT_EQ(reward(CharacterMainQuest::EnchantItem).Coins, 2500u);
  EXPECT_THROW(reward(CharacterMainQuest::None), std::out_of_range);
  EXPECT_THROW(reward(CharacterMainQuest::End), std::out_of_range);
}

TEST(EnumerationDictionary, HasATextOnlyForWhatPlayersSee) {
  EXPECT_EQ(GetDisplayValueById<RarityType>(3), "Epic");
  EXPECT_EQ(GetDisplayValueById<WeaponType>(6), "Crossbow");
  // Zero is known to ArmorSubType and has an empty text, whereas WeaponType refuses zero
  // altogether.
  EXPECT_EQ(GetDisplayValueById<ArmorSubType>(0), "");
  EXPECT_THROW(GetDisplayValueById<WeaponType>(0), std::out_of_range);
  EXPECT_THROW(GetDisplayValueById<ItemType>(6), std::out_of_range);
  EXPECT_THROW(GetDisplayValueById<UsableItemType>(7), std::out_of_range);
}

TEST(ItemIdNameData, NumbersTheNamesInDeclarationOrder) {
  EXPECT_EQ(ItemIdNameData::GetName(0), "");
  EXPECT_EQ(ItemIdNameData::GetName(4), "Orb of Divine (Quest item)");
  EXPECT_EQ(ItemIdNameData::GetId("Chaos Sword Hilt"), 197);
  EXPECT_EQ(ItemIdNameData::GetId("  "), 0);
  // Number 0 belongs to the empty name, so the size plus one is past the end even when the real
  // names count from 1.
  EXPECT_THROW(ItemIdNameData::GetName(static_cast<int>(std::size(ItemConstants::Name::All)) + 1), std::out_of_range);
  // The capture has to exist before the failing lookup, which both logs the name and throws.
  LogCapture log;
  EXPECT_THROW(ItemIdNameData::GetId("Wooden Spoon"), std::out_of_range);
  EXPECT_TRUE(log.Has("[ItemIdNameData.GetId] Item: [Wooden Spoon] error: "));
}

}  // namespace
}  // namespace morvane
