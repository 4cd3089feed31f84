// A stored guild and its members.
#pragma once

#include <string>

#include "database/documents/entity.h"
#include "platform/core/text.h"
#include "shared/model/game_guild.h"

namespace morvane {

struct Guild : Entity {
  std::string Name;
  Text Notice;
  MORVANE_DOCUMENT(Guild, Name, Notice)
};

// A document of its own for each member, tied to a guild by identifier, so changing one leaves the
// Guild document untouched.
struct GuildMember : Entity {
  ObjectId GuildId;
  std::string CharacterName;
  GameGuildRank Rank = GameGuildRank::Member;
  MORVANE_DOCUMENT(GuildMember, GuildId, CharacterName, Rank)
};

}  // namespace morvane
