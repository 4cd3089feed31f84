/*
 * Tests the rules kept by parties, guilds, professions and zones. The guild tests share
 * GuildOfEveryRank, whose members are named after their ranks, so a name in a table also tells the
 * rank that is acting. In parties and guilds the member list is optional, and a missing list
 * differs from an empty one. The zone tests check the portals against each other, so a portal
 * cannot be moved without looking at its way back.
 */
#include <gtest/gtest.h>

#include "shared/model/game_guild.h"
#include "shared/model/game_profession.h"
#include "shared/model/party.h"
#include "shared/model/zone_provider.h"

namespace morvane {
namespace {

TEST(Party, IsFullAtFiveAndEmptyHoldsNobody) {
  Party party(1, "Ann", "Bob");
  EXPECT_EQ(party.leader(), "Ann");
  EXPECT_TRUE(party.Contains("Bob"));
  EXPECT_FALSE(party.Contains("bob"));
  party.members->resize(4);
  EXPECT_FALSE(party.IsFull());
  party.members->resize(5);
  EXPECT_TRUE(party.IsFull());
  // The shared empty party must not match an empty name, which a player without a party might be
  // looked up by.
  EXPECT_FALSE(Party::Empty.Contains("") || Party::Empty.IsFull());
}

// One member of each rank, named after it.
GameGuild GuildOfEveryRank() {
  GameGuild guild("g", "Guild", "m", "Master", 50);
  for (const GameGuildRank rank : EnumValues<GameGuildRank>()) {
    // The constructor was already given the master, so adding that rank again would make a second
    // one.
    if (rank != GameGuildRank::Master) guild.members->emplace_back("", NameOf(rank), 1, true, rank);
  }
  return guild;
}

TEST(GameGuild, RanksDecideWhoMayActOnWhom) {
  const GameGuild guild = GuildOfEveryRank();
  // One letter for each target that the requester may act on.
  const auto targets = [&](auto rule, const char* requester) {
    std::string allowed;
    // The position in the result stands for the target, so this order must match the strings
    // below: "xxx---" means Member, WarMaster and Recruit but not Vice, Master or Stranger.
    for (const char* target : {"Member", "WarMaster", "Recruit", "Vice", "Master", "Stranger"}) {
      allowed += (guild.*rule)(requester, target) ? 'x' : '-';
    }
    return allowed;
  };
  // Recruit can kick and invite while WarMaster can do nothing, so the powers do not follow from
  // the names. In the invite column the allowed requesters are refused only for themselves;
  // present members are not ruled out here.
  const struct {
    const char *requester, *kick, *promote, *demote, *invite;
  } cases[] = {
      {"Master", "xxxx--", "xxx---", "-xxx--", "xxxx-x"},   {"Vice", "xxx---", "xx----", "-xx---", "xxx-xx"},
      {"Recruit", "xx----", "------", "------", "xx-xxx"},  {"WarMaster", "------", "------", "------", "------"},
      {"Stranger", "------", "------", "------", "------"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requester);
    EXPECT_EQ(targets(&GameGuild::CanKick, c.requester), c.kick);
    EXPECT_EQ(targets(&GameGuild::CanPromote, c.requester), c.promote);
    EXPECT_EQ(targets(&GameGuild::CanDemote, c.requester), c.demote);
    EXPECT_EQ(targets(&GameGuild::CanInvite, c.requester), c.invite);
  }
}

TEST(GameGuild, OnlyTheMasterEndsItAndAFullOneInvitesNobody) {
  GameGuild guild = GuildOfEveryRank();
  EXPECT_TRUE(guild.CanTerminate("Master") && guild.CanLeave("Vice") && guild.CanNotify("Vice"));
  EXPECT_FALSE(guild.CanLeave("Master") || guild.CanTerminate("Vice") || guild.CanNotify("Recruit"));
  EXPECT_FALSE(guild.CanLeave("Stranger"));
  EXPECT_EQ(guild.viceMaster(), "Vice");
  // Resizing upwards keeps the members in place, so Master still has the right to invite, and the
  // lack of room is what refuses Stranger.
  guild.members->resize(GameGuild::Capacity);
  EXPECT_FALSE(guild.CanInvite("Master", "Stranger"));
}

TEST(GameGuild, IsEmptyOnlyWithoutAMemberArray) {
  GameGuild guild;
  EXPECT_TRUE(guild.IsEmpty());
  EXPECT_EQ(guild.master(), "");
  EXPECT_FALSE(guild.CanInvite("Ann", "Bob"));
  // Now the list exists but holds nobody, and that already counts as a guild.
  guild.members.emplace();
  EXPECT_FALSE(guild.IsEmpty());
}

TEST(GameProfession, CountsExperienceWithinTheLevel) {
  EXPECT_EQ((GameProfession{1, 1, 12, 0}).ActualExperience(), 12);
  EXPECT_EQ((GameProfession{1, 1, 12, 0}).ActualRequiredExperience(), 30);
  // Level 1 takes 30, so a total of 100 at level 2 leaves 100 - 30 = 70 within the level.
  EXPECT_EQ((GameProfession{1, 2, 100, 0}).ActualExperience(), 70);
  EXPECT_EQ((GameProfession{1, 2, 100, 0}).ActualRequiredExperience(), 238);
}

TEST(ZoneProvider, PortalsReachThreeUnitsAndEachHasAWayBack) {
  EXPECT_EQ(ZoneProvider::GetZonePosition({286.5f, 55.5f}).value().Region, CharacterMapRegion::CaveOne);
  EXPECT_FALSE(ZoneProvider::GetZonePosition({286.5f, 55.49f}));

  EXPECT_EQ(ZoneProvider::Portals().size(), 24u);
  for (const ZonePortal& portal : ZoneProvider::Portals()) {
    const auto back = ZoneProvider::GetZonePosition(portal.destination.Position);
    // The arrival point must itself lie in reach of a portal, or there would be no way back and
    // nothing to compare below.
    ASSERT_TRUE(back);
    // Going back has to end within the 3 units from which the first portal can be used again.
    EXPECT_LE(Distance(back->Position, portal.position), 3.0f);
  }
}

TEST(ZoneProvider, KnowsEntryLevelsOnlyForRegionsOneCanTravelTo) {
  EXPECT_EQ(ZoneProvider::LevelEnter(ZoneProvider::GetWarpRegion(WarpPoint::Jungle2).value()), 40);
  EXPECT_FALSE(ZoneProvider::GetWarpRegion(WarpPoint{8}));
  EXPECT_THROW(ZoneProvider::LevelEnter(CharacterMapRegion::DevilArena), std::out_of_range);
}

}  // namespace
}  // namespace morvane
