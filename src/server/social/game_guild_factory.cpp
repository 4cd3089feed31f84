/*
 * Builds a visible guild in two steps, because stored characters are read on a database thread
 * while online players may be looked up only in the world. Read gathers the documents, and
 * LoadGuild merges them with whoever is online.
 */
#include "server/social/game_guild_factory.h"

#include "database/repositories.h"
#include "shared/player/player.h"

namespace morvane {

GuildCache& CachedGuilds() { return World::Current().Shared<GuildCache>(); }

StoredGuild GameGuildFactory::Read(const Guild& guild) {
  StoredGuild stored{guild, {}};
  for (GuildMember& membership : GuildMemberRepository::GetByGuild(guild.Id)) {
    const auto character = CharacterRepository::GetByName(membership.CharacterName);
    // A missing character is kept without a level, which leaves the decision to LoadGuild.
    stored.members.push_back({std::move(membership), character ? std::optional(character->Level) : std::nullopt});
  }
  return stored;
}

GameGuild GameGuildFactory::LoadGuild(const StoredGuild& stored) {
  GameGuild loaded;
  loaded.name = stored.guild.Name;
  loaded.notice = stored.guild.Notice;
  loaded.dbId = stored.guild.Id.ToString();
  loaded.members.emplace();
  for (const auto& [membership, level] : stored.members) {
    GameGuildMember member;
    // The online player wins over the stored level: stored at 12 but now 14, the member shows 14.
    if (const Player* player = Player::OnlinePlayers().Find(membership.CharacterName)) {
      member.name = player->Nickname();
      member.level = player->Level();
      member.online = true;
    } else if (level) {
      member.name = membership.CharacterName;
      member.level = *level;
    } else {
      continue;
    }
    member.rank = membership.Rank;
    member.dbId = membership.Id.ToString();
    loaded.members->push_back(std::move(member));
  }
  return loaded;
}

}  // namespace morvane
