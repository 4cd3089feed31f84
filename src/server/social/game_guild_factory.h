// Builds the guilds that players see from the stored documents, and keeps the current world's copy of them.
#pragma once

#include <map>
#include <string>

#include "shared/model/game_guild.h"

namespace morvane {

struct Character;
struct Guild;

// By exact name: every guild of which a member has been in the world since the server started.
using GuildCache = std::map<std::string, GameGuild>;
GuildCache& CachedGuilds();

namespace GameGuildFactory {

// The cached guild, else the stored one, which is cached; GameGuild::Empty for an unknown name.
GameGuild New(const std::string& guildName);
// Leaves out a member whose character no longer exists.
GameGuild LoadGuild(const std::string& guildName, const Guild& guild);
GameGuildMember MapMember(const Character& character);

}  // namespace GameGuildFactory

}  // namespace morvane
