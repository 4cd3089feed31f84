// The look-ups that the game needs of each stored type. Texts are compared exactly unless said otherwise, and a
// look-up of one document throws StoreError when two match.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/documents/account.h"
#include "database/documents/character.h"
#include "database/documents/guild.h"
#include "database/documents/market.h"
#include "database/documents/migration.h"
#include "database/documents/server_configuration.h"
#include "database/mongo_db_repository.h"

namespace morvane {

// Compiled once, in repositories.cpp.
extern template Document ToDocument(const Character&);
extern template Character FromDocument(const Document&);

struct AccountRepository : MongoDbRepository<Account> {
  // Both ignore case.
  static std::optional<Account> GetByLogin(std::string_view login);
  static std::optional<Account> GetByEmail(std::string_view email);
};

struct AccountStorageRepository : MongoDbRepository<AccountStorage> {
  static std::optional<AccountStorage> GetByAccountId(ObjectId accountId);
};

struct CharacterRepository : MongoDbRepository<Character> {
  static std::optional<Character> GetByName(const std::string& name);
  static std::optional<Character> GetByName(ObjectId accountId, const std::string& name);
  static std::optional<Character> GetByGuild(const std::string& guildName);
  static std::vector<Character> GetByAccountId(ObjectId accountId);
  // Whether a character of the account is stored as being in the world, on whichever server.
  static bool AnyOnline(ObjectId accountId);
  // Deletes the character's own document, in one batch after the given writes.
  // False where a document that `writes` claims is no longer as they expect, and nothing is written.
  static bool DeleteByName(ObjectId accountId, const std::string& name, WriteBatch writes = {});
  // Takes one entry off the friend list and touches nothing else, so it cannot undo a save made elsewhere.
  static void RemoveFriend(const std::string& name, const std::string& friendName);
  // The same as one write of the batch.
  static void RemoveFriend(const std::string& name, const std::string& friendName, WriteBatch& writes);
};

struct GuildMemberRepository : MongoDbRepository<GuildMember> {
  static std::vector<GuildMember> GetByGuild(ObjectId guildId);
  static std::optional<GuildMember> GetByName(const std::string& characterName);
  static void RemoveMembers(ObjectId guildId);
};

struct GuildRepository : MongoDbRepository<Guild> {
  static std::optional<Guild> GetByName(const std::string& guild);
  static bool GuildExists(const std::string& name);
  // Deletes the members and the guild as one batch.
  static void RemoveGuild(const std::string& guild);
  // Throws std::invalid_argument when `id` is not the text of an object id.
  static void UpdateNotice(std::string_view id, const Text& notice);
};

struct MarketItemRepository : MongoDbRepository<MarketItem> {};

struct MarketSellCoinsRepository : MongoDbRepository<MarketSellCoins> {
  static std::vector<MarketSellCoins> GetByOwner(const std::string& owner);
};

struct ServerConfigurationRepository : MongoDbRepository<ServerConfiguration> {
  using MongoDbRepository::Get;
  // The first document that can be read; Initial() when there are some but none can be. Throws StoreError when there
  // is none.
  static ServerConfiguration Get();
  // What a new database holds.
  static ServerConfiguration Initial();
};

struct MigrationRepository {
  MigrationRepository() = delete;

  static DocumentQuery<Migration> GetCollection();
  static DocumentQuery<Migration> Query() { return GetCollection(); }
  static void Add(Migration& migration);
};

// Makes the indexes of the fields by which the game looks documents up, each name unique. Where stored documents
// already share a name, that index is left out and each such name is logged in one line.
void EnsureRepositoryIndexes(DocumentStore& store);

}  // namespace morvane
