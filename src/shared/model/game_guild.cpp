/*
 * Answers who belongs to a guild, which rank they hold and what that rank permits. Rank checks go
 * from a name through GetMemberIndex to GetRank, where an unknown name or an absent member list
 * becomes an absent rank that fails the comparison. The Can methods are const and only judge, so
 * carrying out the action is left to the caller.
 */
#include "shared/model/game_guild.h"

#include <algorithm>
#include <utility>

namespace morvane {

namespace {

// Takes the first holder in list order if several share the rank. An absent list and an unheld
// rank give the same result, so callers can't tell them apart.
std::string FirstOfRank(const GameGuild& guild, GameGuildRank rank) {
  if (!guild.members) return "";
  const auto member = std::ranges::find(*guild.members, rank, &GameGuildMember::rank);
  return member == guild.members->end() ? "" : member->name;
}

// Both must be members. Nobody outranks himself, which also keeps every action from being aimed at oneself.
bool Outranks(const GameGuild& guild, std::string_view requesterName, std::string_view targetName, int margin) {
  const auto requester = guild.GetRank(requesterName);
  const auto target = guild.GetRank(targetName);
  // The margin is the least distance between the two rank values. With margin 2, a target of value
  // 1 needs a requester of at least 3; with margin 1, a requester of 2 is enough.
  return requester && target && static_cast<int>(*target) + margin <= static_cast<int>(*requester);
}

}  // namespace

GameGuildMember::GameGuildMember(std::string id, std::string memberName, int32_t memberLevel, bool isOnline,
                                 GameGuildRank memberRank)
    : name(std::move(memberName)), level(memberLevel), online(isOnline), rank(memberRank), dbId(std::move(id)) {}

GameGuild::GameGuild(std::string id, std::string guildName, std::string firstMemberDbId, std::string firstMember,
                     int32_t firstMemberLevel)
    : name(std::move(guildName)), notice(""), members(std::in_place), dbId(std::move(id)) {
  // The list was created empty by std::in_place above, so it can be dereferenced here. The founder
  // starts online and as master.
  members->emplace_back(std::move(firstMemberDbId), std::move(firstMember), firstMemberLevel, true,
                        GameGuildRank::Master);
}

// Names match exactly, including letter case. The index holds only until the member list is
// changed.
int GameGuild::GetMemberIndex(std::string_view memberName) const {
  if (!members) return -1;
  const auto member = std::ranges::find(*members, memberName, &GameGuildMember::name);
  return member == members->end() ? -1 : static_cast<int>(member - members->begin());
}

std::optional<GameGuildRank> GameGuild::GetRank(std::string_view memberName) const {
  const int index = GetMemberIndex(memberName);
  if (index < 0) return std::nullopt;
  return (*members)[index].rank;
}

std::string GameGuild::master() const { return FirstOfRank(*this, GameGuildRank::Master); }
std::string GameGuild::viceMaster() const { return FirstOfRank(*this, GameGuildRank::Vice); }
std::string GameGuild::warMaster() const { return FirstOfRank(*this, GameGuildRank::WarMaster); }

bool GameGuild::CanLeave(std::string_view requesterName) const {
  // A master is refused because CanTerminate accepts that rank.
  return Contains(requesterName) && !CanTerminate(requesterName);
}
bool GameGuild::CanTerminate(std::string_view requesterName) const {
  return GetRank(requesterName) == GameGuildRank::Master;
}

// A stranger's absent rank compares below every rank.
bool GameGuild::CanNotify(std::string_view requesterName) const { return GetRank(requesterName) >= NotifyMinRank; }
bool GameGuild::CanKickOthers(std::string_view requesterName) const { return GetRank(requesterName) >= KickMinRank; }
bool GameGuild::IsRecruter(std::string_view requesterName) const { return GetRank(requesterName) >= InviteMinRank; }
bool GameGuild::CanChangePositions(std::string_view requesterName) const {
  return GetRank(requesterName) >= PromoteMinRank;
}

bool GameGuild::CanInvite(std::string_view requesterName, std::string_view targetName) const {
  // IsRecruter has to come first: it is true only when the requester was found, which proves that
  // the member list exists before its size is read.
  return IsRecruter(requesterName) && members->size() < Capacity && requesterName != targetName;
}

bool GameGuild::CanKick(std::string_view requesterName, std::string_view targetName) const {
  return CanKickOthers(requesterName) && Outranks(*this, requesterName, targetName, 1);
}

bool GameGuild::CanPromote(std::string_view requesterName, std::string_view targetName) const {
  // The margin of 2 means that a target raised by one rank value would still be below the
  // requester.
  return CanChangePositions(requesterName) && Outranks(*this, requesterName, targetName, 2);
}

bool GameGuild::CanDemote(std::string_view requesterName, std::string_view targetName) const {
  // The lowest allowed target is just above Member. An absent target rank also fails this
  // comparison.
  return CanChangePositions(requesterName) && GetRank(targetName) > GameGuildRank::Member &&
         Outranks(*this, requesterName, targetName, 1);
}

}  // namespace morvane
