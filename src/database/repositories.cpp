/*
 * Turns the game's look-ups into queries, and its deletions and small edits into write batches, on
 * the store that MongoDbDataContext gives the calling thread. Small helpers build the queries that
 * several operations share, and their filters also pick the documents for some writes.
 * EnsureRepositoryIndexes is the exception: it is handed its store, as it runs while the database
 * is being opened.
 */
#include "database/repositories.h"

#include <map>

#include <fmt/ranges.h>

#include "platform/core/text.h"

namespace morvane {

// The definitions behind the `extern template` lines of the header; without them, other sources
// that use these conversions would not link.
template Document ToDocument(const Character&);
template Character FromDocument(const Document&);

namespace {

// A query that is not yet run: callers narrow it further, read it, or take its filter for a write.
DocumentQuery<Character> CharacterNamed(const std::string& name) {
  return CharacterRepository::Query().Where(&Character::Name, name);
}

DocumentQuery<Character> CharactersOf(ObjectId accountId) {
  return CharacterRepository::Query().Where(&Character::AccountId, accountId);
}

DocumentQuery<GuildMember> MembersOf(ObjectId guildId) {
  return GuildMemberRepository::Query().Where(&GuildMember::GuildId, guildId);
}

// Takes the element name from the member pointer, so the index follows the type's field list.
template <class T, class Field>
void EnsureIndex(DocumentStore& store, Field T::*field, LetterCase letterCase = LetterCase::Exact) {
  store.EnsureIndex(T::kCollectionName, ElementName<T>(field), letterCase, Uniqueness::Shared);
}

// Names each value that several documents share, with their identifiers.
template <class T>
void LogShared(DocumentStore& store, std::string T::*field, LetterCase letterCase) {
  const std::string_view element = ElementName<T>(field);
  std::map<std::string, std::vector<std::string>> holders;
  store.ForEach(T::kCollectionName, {}, [&](Document document) {
    const auto* value = document[element].As<std::string>();
    const auto* id = document[kIdElement].As<ObjectId>();
    if (value)
      holders[letterCase == LetterCase::Ignored ? ToLower(*value) : *value].push_back(id ? id->ToString() : "");
    // A document without the text is not counted. One whose identifier is no ObjectId still is,
    // with an empty text in its place. With case ignored, "Ann" and "ann" fall under "ann".
    return true;
  });
  for (const auto& [value, ids] : holders) {
    if (ids.size() < 2) continue;
    Log::Error("{} {} documents share the {} \"{}\": {}. Keep one and rename the others (docs/operating.md).",
               ids.size(), T::kCollectionName, element, value, fmt::join(ids, ", "));
  }
}

// Only duplicates are tolerated: the server then runs without this index, and uniqueness is not
// enforced by it. Any other failure passes through and stops the opening of the database.
template <class T>
void EnsureUniqueIndex(DocumentStore& store, std::string T::*field, LetterCase letterCase = LetterCase::Exact) {
  try {
    store.EnsureIndex(T::kCollectionName, ElementName<T>(field), letterCase, Uniqueness::Unique);
  } catch (const StoreDuplicate&) {
    LogShared(store, field, letterCase);
  }
}

}  // namespace

// Ignores case just as the unique index on this field does, so two logins that differ only in case
// cannot both be stored while that index exists.
std::optional<Account> AccountRepository::GetByLogin(std::string_view login) {
  return Query().SingleIgnoringCase(&Account::Login, login);
}

std::optional<Account> AccountRepository::GetByEmail(std::string_view email) {
  return Query().SingleIgnoringCase(&Account::Email, email);
}

std::optional<AccountStorage> AccountStorageRepository::GetByAccountId(ObjectId accountId) {
  return Query().Where(&AccountStorage::AccountId, accountId).SingleOrDefault();
}

std::optional<Character> CharacterRepository::GetByName(const std::string& name) {
  return CharacterNamed(name).SingleOrDefault();
}

// A character of that name under another account is not found.
std::optional<Character> CharacterRepository::GetByName(ObjectId accountId, const std::string& name) {
  return CharacterNamed(name).Where(&Character::AccountId, accountId).SingleOrDefault();
}

std::optional<Character> CharacterRepository::GetByGuild(const std::string& guildName) {
  return Query().Where(&Character::Guild, guildName).SingleOrDefault();
}

std::vector<Character> CharacterRepository::GetByAccountId(ObjectId accountId) {
  return CharactersOf(accountId).ToList();
}

// Counts in the database, so no character has to be read.
bool CharacterRepository::AnyOnline(ObjectId accountId) {
  return CharactersOf(accountId).Where(&Character::Online, true).Count() > 0;
}

bool CharacterRepository::DeleteByName(ObjectId accountId, const std::string& name, WriteBatch writes) {
  // The account is part of the filter, so that a name held by another account is not deleted.
  const auto owned = CharacterNamed(name).Where(&Character::AccountId, accountId);
  // `writes` is this function's own copy, and the deletion is added behind what the caller put in.
  return writes.Add(StoreWrite::DeleteOne(Character::kCollectionName, owned.Filter())).TryCommit();
}

void CharacterRepository::RemoveFriend(const std::string& name, const std::string& friendName) {
  WriteBatch writes;
  RemoveFriend(name, friendName, writes);
  writes.Commit();
}

void CharacterRepository::RemoveFriend(const std::string& name, const std::string& friendName, WriteBatch& writes) {
  // The entry is described by the stored form of a Friend made from the name alone. Nothing is
  // sent here; the caller commits the batch.
  writes.Add(StoreWrite::RemoveFromArray(Character::kCollectionName, CharacterNamed(name).Filter(),
                                         ElementName<Character>(&Character::Friends), ToDocument(Friend{friendName})));
}

std::vector<GuildMember> GuildMemberRepository::GetByGuild(ObjectId guildId) { return MembersOf(guildId).ToList(); }

std::optional<GuildMember> GuildMemberRepository::GetByName(const std::string& characterName) {
  return Query().Where(&GuildMember::CharacterName, characterName).SingleOrDefault();
}

// Deletes by filter, without reading the members first.
void GuildMemberRepository::RemoveMembers(ObjectId guildId) { WriteBatch().DeleteAll(MembersOf(guildId)).Commit(); }

std::optional<Guild> GuildRepository::GetByName(const std::string& guild) {
  return Query().Where(&Guild::Name, guild).SingleOrDefault();
}

// Reads the guild itself, so two guilds of one name give a StoreError rather than true.
bool GuildRepository::GuildExists(const std::string& name) { return GetByName(name).has_value(); }

void GuildRepository::RemoveGuild(const std::string& guild) {
  // The guild is read first because its members refer to it by identifier, not by name. An unknown
  // name changes nothing.
  if (const auto stored = GetByName(guild)) {
    WriteBatch().DeleteAll(MembersOf(stored->Id)).Delete<Guild>(stored->Id).Commit();
  }
}

void GuildRepository::UpdateNotice(std::string_view id, const Text& notice) {
  // Writes this one field, so changes made meanwhile to the rest of the guild survive.
  UpdateOne(ObjectId::Parse(id), &Guild::Notice, notice);
}

std::vector<MarketSellCoins> MarketSellCoinsRepository::GetByOwner(const std::string& owner) {
  return Query().Where(&MarketSellCoins::Owner, owner).ToList();
}

ServerConfiguration ServerConfigurationRepository::Get() {
  size_t setAside = 0;
  // `setAside` counts the documents that could not be read. It tells an empty collection, which is
  // an error, from one with only unreadable documents, where the server goes on.
  const std::vector<ServerConfiguration> readable = Query().ReadableList(&setAside);
  if (!readable.empty()) return readable.front();
  if (setAside == 0) throw StoreError("The database holds no ServerConfiguration document.");
  Log::Error("No ServerConfiguration document can be read: the server goes on with a new database's.");
  // Returned but not stored, so the unreadable documents stay as they are.
  return Initial();
}

ServerConfiguration ServerConfigurationRepository::Initial() {
  // The addresses are what tells the servers of one database apart, so each region starts with its own.
  // An operator puts the public ones into the document.
  return {{}, 1, "127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"};
}

// Migrations have no MongoDbRepository behind them: they can be queried and added, but this type
// offers no update or deletion.
DocumentQuery<Migration> MigrationRepository::GetCollection() {
  return MongoDbDataContext::GetClientCollection<Migration>();
}

void MigrationRepository::Add(Migration& migration) { MongoDbDataContext::InsertOne(migration); }

// Runs at each opening, before the migrations, and so meets documents still in an older form.
void EnsureRepositoryIndexes(DocumentStore& store) {
  EnsureUniqueIndex(store, &Account::Login, LetterCase::Ignored);
  EnsureUniqueIndex(store, &Account::Email, LetterCase::Ignored);
  EnsureIndex(store, &Account::IsLogged);
  EnsureIndex(store, &Account::ClaimedBy);
  EnsureIndex(store, &AccountStorage::AccountId);
  // Exact, unlike the logins above: "Ann" and "ann" may be two characters, but not two accounts.
  // The same holds for guild names.
  EnsureUniqueIndex(store, &Character::Name);
  EnsureIndex(store, &Character::AccountId);
  EnsureIndex(store, &Character::Guild);
  EnsureIndex(store, &Character::Online);
  EnsureUniqueIndex(store, &Guild::Name);
  // Serves MembersOf, on which both the member list and the removal of a guild rest.
  EnsureIndex(store, &GuildMember::GuildId);
  EnsureIndex(store, &GuildMember::CharacterName);
  EnsureIndex(store, &MarketItem::Owner);
  EnsureIndex(store, &MarketSellCoins::Owner);
}

}  // namespace morvane
