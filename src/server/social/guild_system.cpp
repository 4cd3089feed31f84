#include "server/social/guild_system.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/repositories.h"
#include "database/store_jobs.h"
#include "server/lobby/character_handlers.h"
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

// The cached guild, as long as it is still the one in which a request was asked.
std::optional<GameGuild> Still(const std::string& guildName, const Text& dbId) {
  GameGuild guild = Cached(guildName);
  if (guild.IsEmpty() || guild.dbId != dbId) return std::nullopt;
  return guild;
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

void Dismiss(const std::string& guildName, const Text& dbId, const std::string& member) {
  std::optional<GameGuild> guild = Still(guildName, dbId);
  if (!guild || !guild->Contains(member)) return;
  guild->members->erase(guild->members->begin() + guild->GetMemberIndex(member));
  BroadcastTo(member, GameGuild::Empty);
  BroadcastChanges(*guild);
}

// What the stored documents said of a request.
enum class Outcome { Done, Refused, GuildGone };

// Drops a cached guild that is no longer stored.
void DropIfGone(Outcome outcome, const std::string& guildName, const Text& dbId) {
  if (outcome != Outcome::GuildGone) return;
  if (const auto guild = Still(guildName, dbId)) RemoveGuild(*guild);
}

// Runs `job` on a database thread after the earlier jobs of its lanes, and `then` with its value in the step of the
// answer. A job that fails, or waits past the store's deadline, changes nothing and tells the requester so.
template <class Job, class Then>
void Ask(StoreLanes lanes, const std::string& requester, Job job, Then then) {
  using Value = std::invoke_result_t<Job&>;
  auto value = std::make_shared<std::optional<Value>>();
  const auto answered = [value, requester, then = std::move(then)](std::exception_ptr failure) {
    if (failure) {
      Guard([&] { std::rethrow_exception(failure); });
      if (Player* player = Player::OnlinePlayers().Find(requester)) player->CommandFailedOnDatabase.Emit();
      return;
    }
    then(std::move(**value));
  };
  try {
    PostToStore(
        std::move(lanes), StoreQueue::kRefusedWhenLate,
        [value, job = std::move(job)]() mutable { value->emplace(job()); }, answered);
  } catch (const StoreError&) {
    answered(std::current_exception());
  }
}

// The rest run on a database thread, and know the guild by what was cached when the request was asked.

// A newer guild of the same name is not this one.
bool StoredGuildIs(const std::string& guildName, ObjectId guildId) {
  const auto stored = GuildRepository::GetByName(guildName);
  return stored && stored->Id == guildId;
}

std::optional<GuildMember> StoredMember(ObjectId guildId, const std::string& name) {
  const auto stored = GuildMemberRepository::GetByName(name);
  return stored && stored->GuildId == guildId ? stored : std::nullopt;
}

// None when the requester holds the rank in the stored guild.
std::optional<Outcome> StoredRefusal(const std::string& guildName, ObjectId guildId, const std::string& requester,
                                     GameGuildRank minRank) {
  if (!StoredGuildIs(guildName, guildId)) return Outcome::GuildGone;
  const auto stored = StoredMember(guildId, requester);
  if (!stored || stored->Rank < minRank) return Outcome::Refused;
  return std::nullopt;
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

struct Joined {
  Outcome outcome = Outcome::Refused;
  GuildMember member;
};

// Back in the world: a new member shows online only if it is still here.
void Show(GameGuild guild, const GuildMember& stored, int32_t level) {
  const std::string& name = stored.CharacterName;
  if (!guild.Contains(name)) guild.members->emplace_back(stored.Id.ToString(), name, level, true, stored.Rank);
  MemberOf(guild, name).online = Player::OnlinePlayers().Contains(name);
  BroadcastChanges(guild);
}

}  // namespace

// On the lanes of the name and of the creator, so that neither the name nor the creator is taken twice meanwhile.
void CreateGuild(const std::string& creator, int32_t creatorLevel, const std::string& name) {
  if (!IsValidGuildName(name)) return;
  const auto found = [creator, name]() -> std::optional<GuildMember> {
    if (GuildRepository::GuildExists(name)) return std::nullopt;
    Guild stored;
    stored.Name = name;
    WriteBatch writes;
    writes.Create(stored);
    std::optional<GuildMember> master;
    try {
      master = Enrol(writes, stored.Id, creator, GameGuildRank::Master);
    } catch (const StoreDuplicate&) {
      return std::nullopt;  // founded on another server meanwhile
    }
    if (!master) return std::nullopt;
    // Another server may have founded one of the same name meanwhile; then neither keeps it.
    if (GuildRepository::Query().Where(&Guild::Name, name).Count() > 1) {
      WriteBatch().Delete<GuildMember>(master->Id).Delete<Guild>(stored.Id).Commit();
      return std::nullopt;
    }
    return master;
  };
  Ask({GuildLane(name), NameLane(creator)}, creator, found,
      [creator, creatorLevel, name](const std::optional<GuildMember>& master) {
        if (!master) return;
        RemoveGuild(Cached(name));
        Show(GameGuild(master->GuildId.ToString(), name, master->Id.ToString(), creator, creatorLevel), *master,
             creatorLevel);
      });
}

void AddToGuild(const std::string& guildName, const std::string& requester, const std::string& member,
                int32_t memberLevel) {
  const GameGuild guild = Cached(guildName);
  if (!guild.CanInvite(requester, member) || guild.Contains(member)) return;
  const auto join = [guildName, guildId = IdOf(guild), requester, member] {
    Joined joined;
    if (const auto refusal = StoredRefusal(guildName, guildId, requester, GameGuild::InviteMinRank)) {
      joined.outcome = *refusal;
      return joined;
    }
    const auto membersOf = [guildId] { return GuildMemberRepository::Query().Where(&GuildMember::GuildId, guildId); };
    if (membersOf().Count() >= GameGuild::Capacity) return joined;
    const auto stored = Enrol({}, guildId, member, GameGuildRank::Member);
    if (!stored) return joined;
    // Another server may have filled the guild meanwhile; then neither newcomer stays.
    if (membersOf().Count() > GameGuild::Capacity) {
      GuildMemberRepository::Delete(stored->Id);
      return joined;
    }
    return Joined{Outcome::Done, *stored};
  };
  Ask({GuildLane(guildName), NameLane(member)}, requester, join,
      [guildName, dbId = guild.dbId, memberLevel](const Joined& joined) {
        DropIfGone(joined.outcome, guildName, dbId);
        if (joined.outcome != Outcome::Done) return;
        if (const auto guild = Still(guildName, dbId)) Show(*guild, joined.member, memberLevel);
      });
}

void LeaveGuild(const std::string& guildName, const std::string& member) {
  GameGuild guild = Cached(guildName);
  if (!guild.CanLeave(member)) return;
  const auto leave = [membership = ObjectId::Parse(MemberOf(guild, member).dbId)] {
    GuildMemberRepository::Delete(membership);
    return Outcome::Done;
  };
  Ask({GuildLane(guildName), NameLane(member)}, member, leave,
      [guildName, dbId = guild.dbId, member](Outcome) { Dismiss(guildName, dbId, member); });
}

void KickFromGuild(const std::string& guildName, const std::string& requester, const std::string& member) {
  GameGuild guild = Cached(guildName);
  if (!guild.CanKick(requester, member)) return;
  const auto kick = [guildName, guildId = IdOf(guild), requester,
                     membership = ObjectId::Parse(MemberOf(guild, member).dbId)] {
    if (const auto refusal = StoredRefusal(guildName, guildId, requester, GameGuild::KickMinRank)) return *refusal;
    GuildMemberRepository::Delete(membership);
    return Outcome::Done;
  };
  Ask({GuildLane(guildName), NameLane(member)}, requester, kick,
      [guildName, dbId = guild.dbId, member](Outcome outcome) {
        DropIfGone(outcome, guildName, dbId);
        if (outcome == Outcome::Done) Dismiss(guildName, dbId, member);
      });
}

void SetRank(const std::string& guildName, const std::string& requester, const std::string& member,
             GameGuildRank rank) {
  const GameGuild guild = Cached(guildName);
  // Either right also means that the member ranks below the requester.
  if (!guild.CanPromote(requester, member) && !guild.CanDemote(requester, member)) return;
  if (rank >= guild.GetRank(requester)) return;
  const auto appoint = [guildName, guildId = IdOf(guild), requester, member, rank] {
    if (const auto refusal = StoredRefusal(guildName, guildId, requester, GameGuild::PromoteMinRank)) return *refusal;
    auto stored = StoredMember(guildId, member);
    if (!stored) return Outcome::Refused;
    stored->Rank = rank;
    GuildMemberRepository::Update(*stored);
    return Outcome::Done;
  };
  Ask({GuildLane(guildName)}, requester, appoint, [guildName, dbId = guild.dbId, member, rank](Outcome outcome) {
    DropIfGone(outcome, guildName, dbId);
    auto guild = Still(guildName, dbId);
    if (outcome != Outcome::Done || !guild || !guild->Contains(member)) return;
    MemberOf(*guild, member).rank = rank;
    BroadcastChanges(*guild);
  });
}

void SetGuildNotice(const std::string& guildName, const std::string& requester, const std::string& notice) {
  const GameGuild guild = Cached(guildName);
  if (!guild.CanNotify(requester) || Utf16Length(notice) > kGuildNoticeMaxLength) return;
  const auto write = [guildName, guildId = IdOf(guild), requester, notice] {
    if (const auto refusal = StoredRefusal(guildName, guildId, requester, GameGuild::NotifyMinRank)) return *refusal;
    GuildRepository::UpdateNotice(guildId.ToString(), notice);
    return Outcome::Done;
  };
  Ask({GuildLane(guildName)}, requester, write, [guildName, dbId = guild.dbId, notice](Outcome outcome) {
    DropIfGone(outcome, guildName, dbId);
    auto guild = Still(guildName, dbId);
    if (outcome != Outcome::Done || !guild) return;
    guild->notice = notice;
    BroadcastChanges(*guild);
  });
}

void TerminateGuild(const std::string& guildName, const std::string& requester) {
  const GameGuild guild = Cached(guildName);
  if (!guild.CanTerminate(requester)) return;
  const auto disband = [guildName, guildId = IdOf(guild), requester] {
    if (const auto refusal = StoredRefusal(guildName, guildId, requester, GameGuildRank::Master)) return *refusal;
    GuildRepository::RemoveGuild(guildName);
    return Outcome::Done;
  };
  Ask({GuildLane(guildName)}, requester, disband, [guildName, dbId = guild.dbId](Outcome outcome) {
    if (outcome == Outcome::Refused) return;
    if (const auto guild = Still(guildName, dbId)) RemoveGuild(*guild);
  });
}

namespace {

bool MarkOnline(const std::string& guildName, const std::string& member, bool online) {
  GameGuild guild = Cached(guildName);
  if (!guild.Contains(member)) return false;
  MemberOf(guild, member).online = online;
  ++guild.version;
  BroadcastChanges(guild);
  return true;
}

}  // namespace

void SetGuildOnline(const std::string& guildName, const std::string& member, bool online) {
  if (!MarkOnline(guildName, member, online)) return;
  const GameGuild guild = Cached(guildName);
  // A guild that is no longer stored is dropped all the same.
  const auto test = [guildName, guildId = IdOf(guild)] {
    return StoredGuildIs(guildName, guildId) ? Outcome::Done : Outcome::GuildGone;
  };
  Ask({GuildLane(guildName)}, "", test,
      [guildName, dbId = guild.dbId](Outcome outcome) { DropIfGone(outcome, guildName, dbId); });
}

void UpdateLevel(const std::string& guildName, const std::string& member, int32_t level) {
  GameGuild guild = Cached(guildName);
  if (!guild.Contains(member)) return;
  MemberOf(guild, member).level = level;
  ++guild.version;
  BroadcastChanges(guild);
}

GameGuild CachedGuildOf(const std::string& guildName, const std::string& characterName) {
  GameGuild guild = Cached(guildName);
  return guild.Contains(characterName) ? guild : GameGuild::Empty;
}

namespace {

struct Membership {
  std::optional<GuildMember> member;
  std::optional<Guild> guild;
  // With its members, unless the cache held this membership when it was asked.
  std::optional<StoredGuild> loaded;
};

// The identifier under which a cached guild lists the character, or "".
std::string CachedMembership(GameGuild& guild, const std::string& name) {
  return guild.Contains(name) ? MemberOf(guild, name).dbId : "";
}

void TakeMembership(const std::string& name, const Membership& stored) {
  const std::string guildName = stored.guild ? stored.guild->Name : "";
  const std::string guildId = stored.guild ? stored.guild->Id.ToString() : "";
  const std::string membershipId = stored.guild ? stored.member->Id.ToString() : "";

  // Every cached guild that disagrees with the stored membership is corrected.
  std::vector<GameGuild> listing;
  bool ownCached = false;
  for (auto& [cachedName, guild] : CachedGuilds()) {
    const bool own = cachedName == guildName && guild.dbId == guildId;
    ownCached |= own && CachedMembership(guild, name) == membershipId;
    if (!own && guild.Contains(name)) listing.push_back(guild);
  }
  for (const GameGuild& guild : listing) Dismiss(*guild.name, guild.dbId, name);
  if (stored.guild && !ownCached) {
    // Read while the cache still held it as it was: it changed meanwhile, so it is read once more.
    if (!stored.loaded) return LoadGuildOf(name);
    RemoveGuild(Cached(guildName));
    BroadcastChanges(GameGuildFactory::LoadGuild(*stored.loaded));
  }

  Player* player = Player::OnlinePlayers().Find(name);
  if (!player) return;
  GameGuild guild = stored.guild ? CachedGuildOf(guildName, name) : GameGuild::Empty;
  if (!guild.IsEmpty() && !MemberOf(guild, name).online) {
    MemberOf(guild, name).online = true;
    ++guild.version;
    BroadcastChanges(guild);
  }
  player->Get<PlayerGuild>().ServerSetGuild(guild);
}

}  // namespace

void LoadGuildOf(const std::string& characterName) {
  const Player* player = Player::OnlinePlayers().Find(characterName);
  GameGuild entered = player ? player->Guild() : GameGuild::Empty;
  // The answer tests the guild against the store.
  MarkOnline(entered.name.value_or(""), characterName, true);
  const auto read = [name = characterName, guildId = entered.dbId.value_or(""),
                     membershipId = CachedMembership(entered, characterName)] {
    Membership stored;
    stored.member = GuildMemberRepository::GetByName(name);
    if (stored.member) stored.guild = GuildRepository::Get(stored.member->GuildId);
    if (stored.guild && (stored.guild->Id.ToString() != guildId || stored.member->Id.ToString() != membershipId)) {
      stored.loaded = GameGuildFactory::Read(*stored.guild);
    }
    return stored;
  };
  Ask({NameLane(characterName)}, "", read,
      [characterName](const Membership& stored) { TakeMembership(characterName, stored); });
}

void EndMembership(const std::string& characterName, CharacterDeletion& deletion) {
  // The name of the guild whose membership ended, and whether it ended the guild.
  auto ended = std::make_shared<std::pair<std::string, bool>>();
  deletion.inStore.push_back([characterName, ended](WriteBatch& writes) {
    const auto membership = GuildMemberRepository::GetByName(characterName);
    if (!membership) return;
    const auto guild = GuildRepository::Get(membership->GuildId);
    if (guild && membership->Rank == GameGuildRank::Master) {
      writes.DeleteAll(GuildMemberRepository::Query().Where(&GuildMember::GuildId, guild->Id));
      writes.Delete<Guild>(guild->Id);
    } else {
      writes.Delete<GuildMember>(membership->Id);
    }
    if (guild) *ended = {guild->Name, membership->Rank == GameGuildRank::Master};
  });
  deletion.stored.push_back([characterName, ended] {
    const auto& [guildName, disbanded] = *ended;
    const GameGuild guild = Cached(guildName);
    if (!guild.Contains(characterName)) return;
    disbanded ? RemoveGuild(guild) : Dismiss(guildName, guild.dbId, characterName);
  });
}

void Save(std::function<void(std::exception_ptr)> answered) {
  std::vector<WriteBatch> guilds;
  for (const auto& [name, guild] : CachedGuilds()) {
    WriteBatch& writes = guilds.emplace_back();
    for (const GameGuildMember& member : *guild.members) {
      const ObjectId id = ObjectId::Parse(member.dbId);
      writes.Set(id, &GuildMember::CharacterName, member.name).Set(id, &GuildMember::GuildId, IdOf(guild));
    }
  }
  const auto store = [guilds] {
    for (const WriteBatch& writes : guilds) writes.Commit();
  };
  try {
    PostToStore({"guilds"}, StoreQueue::kWaitsForever, store, answered);
  } catch (const StoreError&) {
    answered(std::current_exception());
  }
}

}  // namespace morvane::GuildSystem
