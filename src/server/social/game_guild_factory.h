// Builds the guilds that players see from the stored documents, and keeps the current world's copy of them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "database/documents/guild.h"
#include "shared/model/game_guild.h"

namespace morvane {

// By exact name: every guild of which a member has been in the world since the server started.
using GuildCache = std::map<std::string, GameGuild>;
GuildCache& CachedGuilds();

// A guild as it is stored, with the levels of its members' stored characters.
struct StoredGuild {
  struct Member {
    GuildMember membership;
    std::optional<int32_t> level;  // none when the character no longer exists
  };
  Guild guild;
  std::vector<Member> members;
};

namespace GameGuildFactory {

// On a database thread.
StoredGuild Read(const Guild& guild);
// In the world: a member who is in it shows its own level, online; one whose character no longer exists is left out.
GameGuild LoadGuild(const StoredGuild& stored);

}  // namespace GameGuildFactory

}  // namespace morvane
