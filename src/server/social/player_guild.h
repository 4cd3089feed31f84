// Serves a player's guild commands, and keeps its guild told of its level and of whether it is online.
#pragma once

#include <string>

#include "server/player/player_component.h"
#include "shared/model/game_guild.h"

namespace morvane {

class PlayerGuild : public PlayerComponent {
 public:
  explicit PlayerGuild(Player& player);

  void ServerSetGuild(const GameGuild& guild);
  // Tells the guild the member's new level.
  void ServerUpdateLevel();

 private:
  void CmdCreateGuild(const std::string& name);
  void CmdGuildInvite(const std::string& targetName);
  void CmdGuildAccept();
  void CmdGuildReject();
  void CmdChangePosition(const std::string& targetName, GameGuildRank rank);
  void CmdSaveGuildNotice(const std::string& notice);
  void CmdDisbandGuild();
  void CmdKickFromGuild(const std::string& name);
  void CmdLeaveGuild();
  void OfflinePlayerBroadcast();

  // Empty without a guild, and no guild has that name.
  std::string GuildName() const;
};

}  // namespace morvane
