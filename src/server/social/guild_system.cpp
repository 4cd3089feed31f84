#include "server/social/guild_system.h"

#include "database/repositories.h"
#include "server/social/game_guild_factory.h"
#include "server/social/player_guild.h"
#include "shared/model/guild_texts.h"
#include "shared/player/player.h"

namespace morvane::GuildSystem {
namespace {

// A copy, free to be changed and safe to broadcast. The empty guild grants nobody anything.
GameGuild Cached(const std::string& guildName) {
  const auto entry = CachedGuilds().find(guildName);
  return entry == CachedGuilds().end() ? GameGuild::Empty : entry->second;
}

ObjectId IdOf(const GameGuild& guild) { return ObjectId::Parse(guild.dbId.value()); }

GameGuildMember& MemberOf(GameGuild& guild, const std::string& name) {
  return guild.members->at(guild.GetMemberIndex(name));
}

void BroadcastTo(const std::string& member, const GameGuild& guild) {
  if (Player* player = Player::OnlinePlayers().Find(member)) player->Get<PlayerGuild>().ServerSetGuild(guild);
}

void BroadcastChanges(const GameGuild& guild) {
  for (const GameGuildMember& member : *guild.members) BroadcastTo(member.name, guild);
  CachedGuilds().insert_or_assign(*guild.name, guild);
}

void RemoveGuild(const GameGuild& guild) {
  if (guild.IsEmpty()) return;
  for (const GameGuildMember& member : *guild.members) BroadcastTo(member.name, GameGuild::Empty);
  CachedGuilds().erase(*guild.name);
}

void Reload(const GameGuild& cached) {
  const auto stored = GuildRepository::GetByName(*cached.name);
  const GameGuild fresh = stored ? GameGuildFactory::LoadGuild(stored->Name, *stored) : GameGuild::Empty;
  RemoveGuild(cached);
  if (stored) BroadcastChanges(fresh);
}

// Drops a guild that is no longer stored. A newer guild of the same name is not this one.
bool DbGuildExists(const GameGuild& guild) {
  const auto stored = GuildRepository::GetByName(*guild.name);
  if (stored && stored->Id == IdOf(guild)) return true;
  RemoveGuild(guild);
  return false;
}

std::optional<GuildMember> DbMember(const GameGuild& guild, const std::string& name) {
  const auto stored = GuildMemberRepository::GetByName(name);
  return stored && stored->GuildId == IdOf(guild) ? stored : std::nullopt;
}

bool DbRequesterHasRights(const GameGuild& guild, const std::string& requester, GameGuildRank minRank) {
  if (!DbGuildExists(guild)) return false;
  const auto stored = DbMember(guild, requester);
  return stored && stored->Rank >= minRank;
}

// Commits the writes with a new membership, unless the character has one in a guild that still exists.
std::optional<GuildMember> Enrol(WriteBatch writes, ObjectId guildId, const std::string& name, GameGuildRank rank) {
  if (const auto earlier = GuildMemberRepository::GetByName(name)) {
    if (GuildRepository::Get(earlier->GuildId)) return std::nullopt;
    writes.Delete<GuildMember>(earlier->Id);
  }
  GuildMember member;
  member.GuildId = guildId;
  member.CharacterName = name;
  member.Rank = rank;
  writes.Create(member).Commit();
  return member;
}

}  // namespace

bool CreateGuild(const std::string& creator, int32_t creatorLevel, const std::string& name) {
  if (!IsValidGuildName(name) || GuildRepository::GuildExists(name)) return false;
  Guild stored;
  stored.Name = name;
  WriteBatch writes;
  writes.Create(stored);
  const auto master = Enrol(writes, stored.Id, creator, GameGuildRank::Master);
  if (!master) return false;
  RemoveGuild(Cached(name));
  BroadcastChanges(GameGuild(stored.Id.ToString(), name, master->Id.ToString(), creator, creatorLevel));
  return true;
}

bool AddToGuild(const std::string& guildName, const std::string& requester, const std::string& member,
                int32_t memberLevel) {
  GameGuild guild = Cached(guildName);
  if (!guild.CanInvite(requester, member) || guild.Contains(member)) return false;
  if (!DbRequesterHasRights(guild, requester, GameGuild::InviteMinRank)) return false;
  const auto stored = Enrol({}, IdOf(guild), member, GameGuildRank::Member);
  if (!stored) return false;
  guild.members->emplace_back(stored->Id.ToString(), member, memberLevel, true, stored->Rank);
  BroadcastChanges(guild);
  return true;
}

void LeaveGuild(const std::string& guildName, const std::string& member) {
  GameGuild guild = Cached(guildName);
  if (!guild.CanLeave(member)) return;
  GuildMemberRepository::Delete(ObjectId::Parse(MemberOf(guild, member).dbId));
  guild.members->erase(guild.members->begin() + guild.GetMemberIndex(member));
  BroadcastTo(member, GameGuild::Empty);
  BroadcastChanges(guild);
}

void KickFromGuild(const std::string& guildName, const std::string& requester, const std::string& member) {
  const GameGuild guild = Cached(guildName);
  if (guild.CanKick(requester, member) && DbRequesterHasRights(guild, requester, GameGuild::KickMinRank))
    LeaveGuild(guildName, member);
}

void SetRank(const std::string& guildName, const std::string& requester, const std::string& member,
             GameGuildRank rank) {
  GameGuild guild = Cached(guildName);
  // Either right also means that the member ranks below the requester.
  if (!guild.CanPromote(requester, member) && !guild.CanDemote(requester, member)) return;
  if (rank >= guild.GetRank(requester) || !DbRequesterHasRights(guild, requester, GameGuild::PromoteMinRank)) return;
  auto stored = DbMember(guild, member);
  if (!stored) return;
  stored->Rank = rank;
  GuildMemberRepository::Update(*stored);
  MemberOf(guild, member).rank = rank;
  BroadcastChanges(guild);
}

bool SetGuildNotice(const std::string& guildName, const std::string& requester, const std::string& notice) {
  GameGuild guild = Cached(guildName);
  if (!guild.CanNotify(requester) || Utf16Length(notice) > kGuildNoticeMaxLength) return false;
  if (!DbRequesterHasRights(guild, requester, GameGuild::NotifyMinRank)) return false;
  GuildRepository::UpdateNotice(*guild.dbId, notice);
  guild.notice = notice;
  BroadcastChanges(guild);
  return true;
}

void TerminateGuild(const std::string& guildName, const std::string& requester) {
  const GameGuild guild = Cached(guildName);
  if (!guild.CanTerminate(requester) || !DbRequesterHasRights(guild, requester, GameGuildRank::Master)) return;
  GuildRepository::RemoveGuild(guildName);
  RemoveGuild(guild);
}

void SetGuildOnline(const std::string& guildName, const std::string& member, bool online) {
  GameGuild guild = Cached(guildName);
  if (!guild.Contains(member) || !DbGuildExists(guild)) return;
  MemberOf(guild, member).online = online;
  ++guild.version;
  BroadcastChanges(guild);
}

void UpdateLevel(const std::string& guildName, const std::string& member, int32_t level) {
  GameGuild guild = Cached(guildName);
  if (!guild.Contains(member)) return;
  MemberOf(guild, member).level = level;
  ++guild.version;
  BroadcastChanges(guild);
}

GameGuild GuildOf(const std::string& characterName) {
  const auto membership = GuildMemberRepository::GetByName(characterName);
  const auto stored = membership ? GuildRepository::Get(membership->GuildId) : std::nullopt;
  const std::string guildName = stored ? stored->Name : "";

  std::vector<GameGuild> stale;
  for (auto& [name, guild] : CachedGuilds()) {
    const std::string cachedId = guild.Contains(characterName) ? MemberOf(guild, characterName).dbId : "";
    if (cachedId != (name == guildName ? membership->Id.ToString() : "")) stale.push_back(guild);
  }
  for (const GameGuild& guild : stale) Reload(guild);
  return GameGuildFactory::New(guildName);
}

void RemoveCharacter(const std::string& characterName) {
  const GameGuild guild = GuildOf(characterName);
  if (guild.IsEmpty()) return;
  guild.CanTerminate(characterName) ? TerminateGuild(*guild.name, characterName)
                                    : LeaveGuild(*guild.name, characterName);
}

void Save() {
  for (const auto& [name, guild] : CachedGuilds()) {
    WriteBatch writes;
    for (const GameGuildMember& member : *guild.members) {
      const ObjectId id = ObjectId::Parse(member.dbId);
      writes.Set(id, &GuildMember::CharacterName, member.name).Set(id, &GuildMember::GuildId, IdOf(guild));
    }
    writes.Commit();
  }
}

}  // namespace morvane::GuildSystem
