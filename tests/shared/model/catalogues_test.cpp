/*
 * Holds the catalogues, which are fixed sets of members with an identifier and a name, to their
 * contents, order and equality. IdsOf reduces a list of members to plain numbers, and most tests
 * then compare those numbers, so a member that is added, moved or renumbered shows up here. The
 * later tests cover what hangs on the members, such as quest texts and skill trees, and the plain
 * enumerations with their helpers.
 */
#include <set>
#include <unordered_map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/model/additional_option.h"
#include "shared/model/character_equipment_type.h"
#include "shared/model/character_main_quest.h"
#include "shared/model/character_map_region.h"
#include "shared/model/character_skill_type.h"
#include "shared/model/collections.h"
#include "shared/model/equipment_option_type.h"
#include "shared/model/player_enums.h"
#include "shared/model/rarity_type.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Both checks run in the compiler: the lookup must stay usable in constant expressions, and
// members of two different catalogues must not be comparable.
static_assert(RarityType::FromId(2) == RarityType::Rare);
static_assert(!std::equality_comparable_with<AdditionalOption, CharacterMapRegion>);

template <class Range>
std::vector<int> IdsOf(const Range& members) {
  // The braces reject an identifier type that might not fit into an int.
  return Select(members, [](const auto& member) { return int{member.Id}; });
}

template <class Catalogue>
void ExpectEveryMemberIsFound(size_t count) {
  SCOPED_TRACE(Catalogue::kCatalogueName);
  // Counting distinct identifiers catches a member that took over the number of another. The loop
  // adds that a lookup returns the very member it started from, name included.
  EXPECT_EQ(Distinct(IdsOf(Catalogue::GetAll())).size(), count);
  for (const Catalogue& member : Catalogue::GetAll()) EXPECT_EQ(Catalogue::FromId(member.Id), member);
}

TEST(Catalogues, HoldEachMemberOnceUnderItsIdentifier) {
  ExpectEveryMemberIsFound<RarityType>(5);
  ExpectEveryMemberIsFound<EquipmentOptionType>(14);
  ExpectEveryMemberIsFound<AdditionalOption>(25);
  ExpectEveryMemberIsFound<CharacterEquipmentType>(14);
  ExpectEveryMemberIsFound<CharacterMapRegion>(9);
  ExpectEveryMemberIsFound<CharacterMainQuest>(15);
  ExpectEveryMemberIsFound<CharacterSkillType>(88);
}

TEST(Catalogues, RefuseAnIdentifierThatNamesNothing) {
  EXPECT_THAT([] { RarityType::FromId(200); },
              ThrowsMessage<std::invalid_argument>(StrEq("200 is not async valid id in RarityType")));
  EXPECT_FALSE(EquipmentOptionType::Find(0));
  // The identifiers have gaps, so a number below the highest one is not necessarily a skill.
  for (const uint8_t gap : {4, 6, 82, 115}) EXPECT_FALSE(CharacterSkillType::Find(gap));
}

TEST(Catalogues, CompareByIdentifierAndNameButNotByQuestState) {
  // The first value shares its number with Rare and the second comparison shares its name with
  // Unique; neither is enough for equality.
  EXPECT_NE(RarityType(2, "Unique"), RarityType::Rare);
  EXPECT_NE(RarityType(2, "Unique"), RarityType::Unique);

  CharacterMainQuest started = CharacterMainQuest::KillBoars;
  started.IsAccepted = true;
  started.FirstProgress = 3;
  const std::unordered_map<CharacterMainQuest, int> byStep = {{CharacterMainQuest::KillBoars, 8}};
  // A started quest still finds the entry of the untouched step, which needs both the hash and the
  // equality to ignore the progress fields. Bringing them in would break maps keyed by quest step.
  EXPECT_EQ(byStep.at(started), 8);
}

TEST(ValueObject, HashesAbsentComponentsAsZero) {
  struct Pair : ValueObject<Pair> {
    std::optional<int> first, second;
    auto GetEqualityComponents() const { return std::tie(first, second); }
  };
  // 529 is 23 * 23, which is what starting at 1 and multiplying by 23 for each of the two
  // components gives when both add 0.
  EXPECT_EQ(Pair().GetHashCode(), 529);
}

TEST(Options, KeepTheOrderThatDropsDrawFrom) {
  EXPECT_THAT(IdsOf(EquipmentOptionType::NecklaceOptions()), ElementsAre(1, 14, 2, 3, 4, 5, 6));
  EXPECT_THAT(IdsOf(EquipmentOptionType::ArmorOptions()), ElementsAre(7, 8, 9, 10, 11, 12, 13));
  // Rings and armour share the same seven options in a different order, so a comparison that
  // ignored order would miss a swap between them.
  EXPECT_THAT(IdsOf(EquipmentOptionType::RingOptions()), ElementsAre(7, 8, 9, 13, 10, 11, 12));
  EXPECT_THAT(IdsOf(AdditionalOption::ArmorOptions(0)), ElementsAre());
  // The three groups do not overlap: together they hold each number from 6 to 24 once.
  EXPECT_THAT(IdsOf(AdditionalOption::ArmorOptions(1)), ElementsAre(9, 11, 18, 19, 20, 22, 23, 24));
  EXPECT_THAT(IdsOf(AdditionalOption::ArmorOptions(2)), ElementsAre(21, 13, 14, 15, 16, 17));
  EXPECT_THAT(IdsOf(AdditionalOption::ArmorOptions(3)), ElementsAre(6, 8, 10, 12, 7));
}

TEST(Options, HaveADistinctPrefixEach) {
  // The empty prefix of None is one of the 25, so no other option can have an empty one.
  EXPECT_EQ(Distinct(Select(AdditionalOption::GetAll(), &AdditionalOption::GetPrefixName)).size(), 25u);
  EXPECT_EQ(AdditionalOption::None.GetPrefixName(), "");
  EXPECT_EQ(AdditionalOption::ProcReduceManaCost.GetPrefixName(), "Angel\u2019s");
}

TEST(MapRegions, HaveADisplayNameExceptNone) {
  EXPECT_EQ(CharacterMapRegion::FromId(7).GetRegionFullName(), "Devil Arena");
  EXPECT_THAT([] { CharacterMapRegion::None.GetRegionFullName(); }, ThrowsMessage<std::logic_error>(StrEq("0")));
}

TEST(MainQuest, DescribesEachStep) {
  EXPECT_EQ(CharacterMainQuest::BeachTutorial.GetDescription(),
            "Kill 10 crabs and 10 octopus, you can find them on a beach.");
  EXPECT_EQ(CharacterMainQuest::KillEagles.GetQuestName(), "Kill eagles");
  EXPECT_EQ(CharacterMainQuest::KillBoars.GetProgress(), (QuestTargets{"Boars", 20, "", 0}));
  for (const auto& step : {CharacterMainQuest::None, CharacterMainQuest::End}) {
    // The joined text is empty only if the name and the description both are.
    EXPECT_EQ(step.GetQuestName() + step.GetDescription(), "");
    EXPECT_EQ(step.GetProgress(), QuestTargets());
  }
}

TEST(SkillTrees, CoverEverySkillAndEndInTheirPassives) {
  std::set<int> covered;
  for (const uint8_t weaponType : {1, 2, 3, 4, 5, 7}) {
    const auto tree = IdsOf(CharacterSkillType::GetActiveByWeaponType(weaponType).value());
    EXPECT_EQ(IdsOf(CharacterSkillType::GetPassiveByWeaponType(weaponType).value()),
              SkipCustom(tree, static_cast<int>(tree.size()) - 4));
    covered.insert(tree.begin(), tree.end());
  }
  // That is one less than the 88 members of the catalogue; weapon type 6 adds nothing, as it has
  // no tree.
  EXPECT_EQ(covered.size(), 87u);
  EXPECT_THAT(IdsOf(CharacterSkillType::SwordSkills()), ::testing::IsSupersetOf({32, 72}));
  EXPECT_FALSE(CharacterSkillType::GetActiveByWeaponType(6));
  EXPECT_FALSE(CharacterSkillType::GetPassiveByWeaponType(0));
}

TEST(NamedEnums, TellMembersFromStrayNumbers) {
  EXPECT_TRUE(IsKnown(EquipmentSet::Two));
  EXPECT_FALSE(IsKnown(EquipmentSet{0}));
  EXPECT_EQ(NameOf(Stat::Wisdom), "Wisdom");
  EXPECT_EQ(ParseEnum<Stat>("Agility"), Stat::Agility);
  EXPECT_FALSE(ParseEnum<Stat>("agility"));
}

// The base is 10 here. From 12 a reset of five can take back only 2, from 10 nothing is left to
// take, and All on 30 gives 30 - 10 = 20.
TEST(StatReset, NeverTakesAnAttributeBelowItsBase) {
  EXPECT_EQ(GetNumber(ResetAmount::Five, 12), 2);
  EXPECT_EQ(GetNumber(ResetAmount::One, 10), 0);
  EXPECT_EQ(GetNumber(ResetAmount::Ten, 30), 10);
  EXPECT_EQ(GetNumber(ResetAmount::All, 30), 20);
  EXPECT_THAT([] { GetNumber(ResetAmount{9}, 30); }, ThrowsMessage<std::logic_error>(StrEq("9")));
}

}  // namespace
}  // namespace morvane
