#include "server/social/game_guild_factory.h"

#include "database/repositories.h"
#include "shared/player/player.h"

namespace morvane {

GuildCache& CachedGuilds() { return World::Current().Shared<GuildCache>(); }

GameGuild GameGuildFactory::New(const std::string& guildName) {
  if (guildName.empty()) return GameGuild::Empty;
  GuildCache& guilds = CachedGuilds();
  if (guilds.contains(guildName)) return guilds.at(guildName);
  const auto stored = GuildRepository::GetByName(guildName);
  if (!stored) return GameGuild::Empty;
  return guilds.emplace(guildName, LoadGuild(guildName, *stored)).first->second;
}

GameGuild GameGuildFactory::LoadGuild(const std::string& guildName, const Guild& guild) {
  GameGuild loaded;
  loaded.name = guildName;
  loaded.notice = guild.Notice;
  loaded.dbId = guild.Id.ToString();
  loaded.members.emplace();
  for (const GuildMember& stored : GuildMemberRepository::GetByGuild(guild.Id)) {
    GameGuildMember member;
    if (const Player* player = Player::OnlinePlayers().Find(stored.CharacterName)) {
      member.name = player->Nickname();
      member.level = player->Level();
      member.online = true;
    } else if (const auto character = CharacterRepository::GetByName(stored.CharacterName)) {
      member = MapMember(*character);
    } else {
      continue;
    }
    member.rank = stored.Rank;
    member.dbId = stored.Id.ToString();
    loaded.members->push_back(std::move(member));
  }
  return loaded;
}

GameGuildMember GameGuildFactory::MapMember(const Character& character) {
  return {"", character.Name, character.Level, false, GameGuildRank::Member};
}

}  // namespace morvane
