/*
 * Fixes the edge cases of the list helpers and the number conversions that other code builds on.
 * The list tests settle which element wins among several matches or ties and what empty input
 * gives. The number tests settle rounding direction, values out of range and angles that cross 180
 * degrees.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "database/documents/character_records.h"
#include "shared/model/collections.h"
#include "shared/model/numbers.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

bool IsEven(int value) { return value % 2 == 0; }

TEST(Collections, SingleOrDefaultTakesTheFirstMatchWhereSingleInsistsOnOne) {
  const std::vector several = {1, 2, 4}, one = {1, 2}, none = {1};
  EXPECT_EQ(SingleOrDefault(several, IsEven), 2);
  // With no match the default of the element type comes back, so a 0 does not tell whether a 0 was
  // found.
  EXPECT_EQ(SingleOrDefault(none, IsEven), 0);
  EXPECT_EQ(Single(one, IsEven), 2);
  EXPECT_THAT([&] { Single(several, IsEven); }, ThrowsMessage<std::exception>(StrEq("MoreThanOneMatch")));
  EXPECT_THAT([&] { Single(none, IsEven); }, ThrowsMessage<std::exception>(StrEq("NoMatch")));
}

// The key is only true or false, so fifty numbers tie on each side and must keep their order.
// Descending puts true first, which brings the evens to the front; ascending puts them after the
// fifty odds.
TEST(Collections, SortsAreStableInBothDirections) {
  const auto numbers = ToListCustom(std::views::iota(0, 100));
  const auto evens = Where(numbers, IsEven);
  EXPECT_EQ(TakeCustom(OrderByDescending(numbers, IsEven), 50), evens);
  EXPECT_EQ(SkipCustom(OrderBy(numbers, IsEven), 50), evens);

  const std::map<int, int> threat = {{1, 5}, {2, 9}, {3, 9}};
  EXPECT_EQ(FirstOrDefault(OrderByDescending(threat, [](const auto& entry) { return entry.second; })).first, 2);
}

TEST(Collections, LookUpsGiveTheFirstMatchOrNothing) {
  const std::vector<CharacterSkill> skills{{CharacterSkillType::Jab, 3}, {CharacterSkillType::Jab, 9}};
  CharacterSkill skill;
  EXPECT_TRUE(TryGetValue(skills, CharacterSkillType::Ids::Jab, skill));
  // Two entries have the same skill, and the earlier one with level 3 wins over level 9.
  EXPECT_EQ(skill.Level, 3);
  EXPECT_FALSE(TryGetValue(skills, CharacterSkillType::Ids::None, skill));

  TestWorld world;
  const std::vector objects{&world.Create<SceneObject>(), &world.Create<SceneObject>()};
  for (SceneObject* object : objects) object->SetName("Door");
  EXPECT_EQ(GetByName(objects, "Door"), objects.front());
  EXPECT_EQ(GetByName(objects, "door"), nullptr);

  const std::map<uint32_t, int> threats{{1, 5}, {2, 9}, {3, 5}};
  const auto ranked = OrderByDescendingCustom(threats, [](const auto& entry) { return entry.second; });
  // Keys 1 and 3 tie at 5 and stay in the order of the map.
  EXPECT_EQ(ToArrayCustom(ranked | std::views::keys), (std::vector<uint32_t>{2, 1, 3}));
}

TEST(Collections, HandleEmptyInputAndOverflow) {
  const std::vector<int> empty, huge = {INT32_MAX, 1};
  EXPECT_EQ(Average(empty), 0);
  EXPECT_EQ(Average(std::vector{1, 2}), 1);
  // The mean is -1.5 and goes down to -2, so averages are floored and not cut towards zero.
  EXPECT_EQ(Average(std::vector{-1, -2}), -2);
  EXPECT_THROW(Average(huge), std::overflow_error);
  // The same sum that makes Average throw wraps around here, from INT32_MAX + 1 to INT32_MIN.
  EXPECT_EQ(Sum(huge, std::identity{}), INT32_MIN);
  EXPECT_THROW(MaxCustom(empty), std::out_of_range);
  EXPECT_EQ(MinCustom(huge), 1);
  // A negative count acts as zero: skipping drops nothing and taking yields nothing.
  EXPECT_EQ(SkipCustom(huge, -1), huge);
  EXPECT_EQ(TakeCustom(huge, -1), empty);
  EXPECT_THAT(Distinct(std::vector{3, 1, 3, 2, 1}), ElementsAre(3, 1, 2));
}

TEST(Numbers, RoundHalvesAwayFromZeroAndFloorDownwards) {
  EXPECT_EQ(RoundToInt(2.5f), 3);
  EXPECT_EQ(RoundToInt(-2.5f), -3);
  EXPECT_EQ(RoundFloorToInt(-0.5f), -1);
  // The floor is 65537, which does not fit into 16 bits and wraps to 65537 - 65536 = 1.
  EXPECT_EQ(RoundFloorToUshort(65537.9f), 1);
  EXPECT_EQ(Round(0.125f, 2), 0.13f);
  // The float nearest to 2.675 lies slightly below it, so this is not a half and goes down.
  EXPECT_EQ(Round(2.675f, 2), 2.67f);
}

// Converting such values with a plain cast is undefined in C++, so NaN has to become 0 and the
// rest has to stop at the nearest limit.
TEST(Numbers, SurviveValuesThatFitNoInteger) {
  EXPECT_EQ(RoundFloorToInt(NAN), 0);
  EXPECT_EQ(RoundFloorToInt(1e20f), INT32_MAX);
  EXPECT_EQ(RoundToInt(-INFINITY), INT32_MIN);
  EXPECT_EQ(RoundToUInt(-3), 0u);
  EXPECT_EQ(RoundToLong(1e19), INT64_MAX);
}

// Half the arc lies on either side of the target. Between -175 and 170 the short way round is 15
// degrees, inside the 20 of a 40 degree arc, while -165 is 25 away. An enemy exactly 45 off still
// counts for an arc of 90.
TEST(Numbers, ArcsAreClosedAndWrapAround) {
  const struct {
    float enemy, target, arc;
    bool inside;
  } cases[] = {{-175, 170, 40, true}, {-165, 170, 40, false}, {175, -170, 40, true}, {0, -170, 40, false},
               {45, 0, 90, true},     {-45, 0, 90, true},     {46, 0, 90, false}};
  for (const auto& c : cases) EXPECT_EQ(CheckIfIsInAngle(c.enemy, c.target, c.arc), c.inside) << c.enemy;
}

}  // namespace
}  // namespace morvane
