// The rules of guilds. Other servers share the database, so a request is tested against the cached guild and again
// against the stored documents; the change is stored first, and then pushed to the members in the world.
#pragma once

#include <cstdint>
#include <string>

#include "shared/model/game_guild.h"

// A refusal changes nothing, and neither does a failure of the database, which reaches the caller as a StoreError.
namespace morvane::GuildSystem {

bool CreateGuild(const std::string& creator, int32_t creatorLevel, const std::string& name);
bool AddToGuild(const std::string& guildName, const std::string& requester, const std::string& member,
                int32_t memberLevel);
void LeaveGuild(const std::string& guildName, const std::string& member);
void KickFromGuild(const std::string& guildName, const std::string& requester, const std::string& member);
void SetRank(const std::string& guildName, const std::string& requester, const std::string& member, GameGuildRank rank);
bool SetGuildNotice(const std::string& guildName, const std::string& requester, const std::string& notice);
void TerminateGuild(const std::string& guildName, const std::string& requester);

void SetGuildOnline(const std::string& guildName, const std::string& member, bool online);
void UpdateLevel(const std::string& guildName, const std::string& member, int32_t level);

// The guild of the character's stored membership, or the empty one. A cached guild that disagrees is read again.
GameGuild GuildOf(const std::string& characterName);
// Ends the membership of a character that is being deleted; a master takes the guild along.
void RemoveCharacter(const std::string& characterName);
// Writes the cached members back, all but their ranks: the stored rank may be newer.
void Save();

}  // namespace morvane::GuildSystem
