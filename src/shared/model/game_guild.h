// A snapshot of a guild, with the rules that say what each rank may do in it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/text.h"
#include "platform/net/wire.h"
#include "shared/model/named_enum.h"

namespace morvane {

// The rules compare the numbers, so a Recruit outranks a WarMaster.
MORVANE_ENUM(GameGuildRank, uint8_t, (Member, 0), (WarMaster, 1), (Recruit, 2), (Vice, 3), (Master, 4));

struct GameGuildMember {
  std::string name;
  int32_t level = 0;
  bool online = false;
  GameGuildRank rank = GameGuildRank::Member;
  std::string dbId;
  MORVANE_FIELDS(name, level, online, rank, dbId)

  GameGuildMember() = default;
  GameGuildMember(std::string id, std::string memberName, int32_t memberLevel, bool isOnline, GameGuildRank memberRank);

  bool operator==(const GameGuildMember&) const = default;
};

struct GameGuild {
  Text name;
  Text notice;
  Array<GameGuildMember> members;
  uint32_t version = 0;
  Text dbId;  // stays on the server
  MORVANE_FIELDS(name, notice, members, version)

  static constexpr int Capacity = 50;
  static constexpr GameGuildRank InviteMinRank = GameGuildRank::Recruit;
  static constexpr GameGuildRank KickMinRank = GameGuildRank::Recruit;
  static constexpr GameGuildRank PromoteMinRank = GameGuildRank::Vice;
  static constexpr GameGuildRank NotifyMinRank = GameGuildRank::Vice;
  static const GameGuild Empty;

  GameGuild() = default;
  // A new guild whose only member is its master.
  GameGuild(std::string id, std::string guildName, std::string firstMemberDbId, std::string firstMember,
            int32_t firstMemberLevel);

  bool IsEmpty() const { return *this == Empty; }
  bool Contains(std::string_view memberName) const { return GetMemberIndex(memberName) >= 0; }
  int GetMemberIndex(std::string_view memberName) const;  // -1 for a stranger
  std::optional<GameGuildRank> GetRank(std::string_view memberName) const;

  // The first member of the rank; empty when nobody holds it.
  std::string master() const;
  std::string viceMaster() const;
  std::string warMaster() const;

  // Each is false for a requester who is not a member.
  bool CanLeave(std::string_view requesterName) const;
  bool CanTerminate(std::string_view requesterName) const;
  bool CanNotify(std::string_view requesterName) const;
  bool CanKickOthers(std::string_view requesterName) const;
  bool IsRecruter(std::string_view requesterName) const;
  bool CanChangePositions(std::string_view requesterName) const;
  bool CanInvite(std::string_view requesterName, std::string_view targetName) const;
  bool CanKick(std::string_view requesterName, std::string_view targetName) const;
  bool CanPromote(std::string_view requesterName, std::string_view targetName) const;
  bool CanDemote(std::string_view requesterName, std::string_view targetName) const;

  bool operator==(const GameGuild&) const = default;
};

inline const GameGuild GameGuild::Empty{};

}  // namespace morvane
