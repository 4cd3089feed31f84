// The rules of guilds. Other servers share the database, so a request is tested against the cached guild and again
// against the stored documents, on a database thread while the world goes on; the change is stored first, and pushed
// to the members in the world in the step in which its answer comes.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "shared/model/game_guild.h"

namespace morvane {
struct CharacterDeletion;
}

// A refusal changes nothing and is silent. A failure of the database, or one that is late past the store's deadline,
// changes nothing either, and the requester is told that the server is busy. A guild's jobs are stored in the order
// they were asked, after each other.
namespace morvane::GuildSystem {

void CreateGuild(const std::string& creator, int32_t creatorLevel, const std::string& name);
void AddToGuild(const std::string& guildName, const std::string& requester, const std::string& member,
                int32_t memberLevel);
void LeaveGuild(const std::string& guildName, const std::string& member);
void KickFromGuild(const std::string& guildName, const std::string& requester, const std::string& member);
void SetRank(const std::string& guildName, const std::string& requester, const std::string& member, GameGuildRank rank);
void SetGuildNotice(const std::string& guildName, const std::string& requester, const std::string& notice);
void TerminateGuild(const std::string& guildName, const std::string& requester);

// Neither is stored, so both show at once.
void SetGuildOnline(const std::string& guildName, const std::string& member, bool online);
void UpdateLevel(const std::string& guildName, const std::string& member, int32_t level);

// What a character enters the world with: the cached guild of the name in its document, if that lists it.
GameGuild CachedGuildOf(const std::string& guildName, const std::string& characterName);
// Marks a character that has entered online, and reads its stored membership, which decides its guild: a cached guild
// that disagrees is read again, and the player is given its guild in the step of the answer.
void LoadGuildOf(const std::string& characterName);
// Ends the membership of a character that is being deleted, in the deletion's own batch; a master takes the guild
// along.
void EndMembership(const std::string& characterName, CharacterDeletion& deletion);
// Writes the cached members back, all but their ranks: the stored rank may be newer. `answered` runs once they are
// stored, with what failed or null.
void Save(std::function<void(std::exception_ptr)> answered);

}  // namespace morvane::GuildSystem
