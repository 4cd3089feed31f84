/*
 * Runs the repositories against a store and checks what is kept, found, counted and refused. Most
 * tests use the DatabaseTest fixture under the alias Repositories: they store a few documents,
 * call the operation and read the result back through a repository. The tests of damaged documents
 * and of indexes open a SQLite file in a temporary folder instead, because they also change or
 * read it with plain SQL behind the repositories' back. There the world that opened the database
 * ends before the second connection is made.
 */
#include "database/repositories.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/core/temporary_folder.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_store.h"
#include "support/log_capture.h"
#include "support/test_database.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Repositories = DatabaseTest;

// The guild is created before its members because Create gives it the Id that each member carries.
// The returned copy holds that Id, so a test can look the members up by it.
Guild StoreGuild(const std::string& name, std::initializer_list<const char*> members) {
  Guild guild{{}, name, {}};
  GuildRepository::Create(guild);
  for (const char* memberName : members) {
    GuildMember member{{}, guild.Id, memberName};
    GuildMemberRepository::Create(member);
  }
  return guild;
}

TEST_F(Repositories, AnUpdateCountsAndDatesItselfAndNeverInserts) {
  Character ann = StoreCharacter("Ann");
  const StoredTime created = StoredNow();
  Pass(90s);
  ann.Level = 5;
  CharacterRepository::Update(ann);
  CharacterRepository::UpdateAsync(ann).get();

  // Both updates count and the creation does not, so Version is 2. They run after Pass(90s), so
  // the modification date lies 90 seconds after the creation date, which stays as it was.
  const Character stored = CharacterRepository::Get(ann.Id).value();
  EXPECT_EQ(stored.Level, 5);
  EXPECT_EQ(stored.Version, 2);
  EXPECT_EQ(stored.SystemDateCreate, created);
  EXPECT_EQ(stored.SystemDateModifier, created + 90s);

  CharacterRepository::Delete(ann);
  CharacterRepository::Update(ann);
  EXPECT_FALSE(CharacterRepository::Get(ann.Id));

  // Ann is already deleted, and the update above threw nothing for that. The StoreError can
  // therefore come only from the failing store, and it has to reach the caller who waits on get().
  _store->FailWrites();
  EXPECT_THROW(CharacterRepository::UpdateAsync(ann).get(), StoreError);
}

TEST(StoredDates, AreTheWorldsOrTheScopesAndNoneWhereNoClockRuns) {
  using namespace std::chrono;
  const StoredTime asked = sys_days(2026y / 12 / 30);
  // A new thread starts with neither a world nor a scope, so StoredNow has no date to give and
  // throws. Inside the braces the scope supplies one, and once it ends the call throws again.
  std::thread([&] {
    EXPECT_THROW(StoredNow(), std::logic_error);
    {
      const StoredTimeScope scope(asked);
      EXPECT_EQ(StoredNow(), asked);
      EXPECT_EQ(Account{}.SystemDateCreate, kMinimumDate) << "a document read from the store asks for no date";
    }
    EXPECT_THROW(StoredNow(), std::logic_error);
  }).join();
  TestWorld world;
  world.SetUtcNow(asked + 1h);
  // The scope is opened last, yet the running world's clock wins: the answer is asked + 1h, not
  // asked.
  const StoredTimeScope scope(asked);
  EXPECT_EQ(StoredNow(), asked + 1h);
}

// Case is ignored beyond ASCII too: Ż and ż match in a login and in an e-mail address. A login is
// compared as plain text, so "Ż.*" finds nobody although it would match as a pattern.
TEST_F(Repositories, AccountsAreFoundWhateverTheCaseAndTheDatabaseKeepsEachNameOnce) {
  const Account stored = StoreAccount("Żaneta");

  EXPECT_EQ(AccountRepository::GetByLogin("żANETA").value().Id, stored.Id);
  EXPECT_EQ(AccountRepository::GetByEmail("ŻANETA@EXAMPLE.ORG").value().Id, stored.Id);
  EXPECT_FALSE(AccountRepository::GetByLogin("Ż.*"));

  EXPECT_THROW(StoreAccount("ŻANETA"), StoreDuplicate);
  // The copy gets an empty Id and another login, so the e-mail address, which differs from the
  // stored one only in case, is all that can clash.
  Account sameEmail = stored;
  sameEmail.Id = {};
  sameEmail.Login = "Other";
  sameEmail.Email = "żaneta@Example.org";
  EXPECT_THROW(AccountRepository::Create(sameEmail), StoreDuplicate);
  EXPECT_EQ(AccountRepository::Query().Count(), 1U);
}

// Unlike account logins, these names are case-sensitive: "Ann" and "ann" are two characters, and
// only the second "Ann" is a duplicate.
TEST_F(Repositories, ACharacterOrGuildNameIsStoredOnceInExactlyItsLetters) {
  StoreCharacter("Ann");
  StoreCharacter("ann");
  EXPECT_THROW(StoreCharacter("Ann"), StoreDuplicate);
  Guild owls{{}, "Owls", {}};
  GuildRepository::Create(owls);
  Guild again{{}, "Owls", {}};
  EXPECT_THROW(GuildRepository::Create(again), StoreDuplicate);
  EXPECT_EQ(GuildRepository::Query().Count(), 1U);
}

TEST_F(Repositories, CharactersAreFoundByExactNameAndOnlyTheirOwnerDeletesThem) {
  const ObjectId owner = StoreAccount("owner").Id;
  const ObjectId stranger = StoreAccount("stranger").Id;
  StoreCharacter("Ann", owner);
  StoreCharacter("ann", owner);

  EXPECT_FALSE(CharacterRepository::GetByName("ANN"));
  EXPECT_FALSE(CharacterRepository::GetByName(stranger, "Ann"));
  EXPECT_THAT(CharacterRepository::GetByAccountId(stranger), IsEmpty());

  // The first call names an existing character but the wrong owner and must delete nothing. The
  // second must remove "Ann" and spare "ann". If either the owner or the case were ignored, "ann"
  // would be missing from the list below.
  CharacterRepository::DeleteByName(stranger, "ann");
  CharacterRepository::DeleteByName(owner, "Ann");
  EXPECT_THAT(CharacterRepository::GetByAccountId(owner), ElementsAre(Field(&Character::Name, "ann")));
}

TEST_F(Repositories, RemovingAFriendTouchesOnlyThatEntry) {
  Character ann = StoreCharacter("Ann");
  // Ann has no Bob among her friends yet, so this call must pass without an error.
  CharacterRepository::RemoveFriend("Ann", "Bob");
  ann.Friends = std::vector<Friend>{{"Bob"}, {"Cat"}};
  CharacterRepository::Update(ann);

  CharacterRepository::RemoveFriend("Ann", "Bob");

  ann.Friends = std::vector<Friend>{{"Cat"}};
  // Whole documents are compared, so a change to any other stored field would fail the test as
  // well.
  EXPECT_EQ(ToDocument(CharacterRepository::GetByName("Ann").value()), ToDocument(ann));
}

TEST_F(Repositories, ANoticeChangesAloneAndAGuildGoesWithItsOwnMembers) {
  Guild owls = StoreGuild("Owls", {"Ann", "Bob"});
  const Guild foxes = StoreGuild("Foxes", {"Cat"});
  // Time moves on so that a date written along with the notice would differ from the one in owls
  // and show up in the comparison of documents.
  Pass(5s);

  GuildRepository::UpdateNotice(owls.Id.ToString(), "Hoot");
  // The guild is named by the text of its Id. A guild's name is not such a text and is refused
  // with an exception rather than ignored.
  EXPECT_THROW(GuildRepository::UpdateNotice("Owls", "Lost"), std::invalid_argument);
  owls.Notice = "Hoot";
  EXPECT_EQ(ToDocument(GuildRepository::GetByName("Owls").value()), ToDocument(owls));

  // The wrong case matches no guild, so both members must still be there. The exact name then
  // removes the guild and its two members, and leaves Cat of the Foxes.
  GuildRepository::RemoveGuild("owls");
  EXPECT_EQ(GuildMemberRepository::GetByGuild(owls.Id).size(), 2U);
  GuildRepository::RemoveGuild("Owls");
  EXPECT_FALSE(GuildRepository::GuildExists("Owls"));
  EXPECT_THAT(GuildMemberRepository::GetAll(), ElementsAre(Field(&GuildMember::GuildId, foxes.Id)));
}

TEST_F(Repositories, ASaleIsStoredWholeAndOnlyOnce) {
  MarketItem listing;
  MarketItemRepository::Create(listing);
  // The buyer is taken by value, so the added item never reaches ann or bob in the test. The batch
  // joins three writes: the buyer's new inventory, the seller's proceeds and the claim on the
  // listing.
  const auto buy = [&](Character buyer) {
    MarketSellCoins proceeds{{}, listing.Id, "Seller", 1000};
    buyer.Inventory.emplace_back();
    return WriteBatch().Update(buyer).Create(proceeds).Claim<MarketItem>(listing.Id).TryCommit();
  };
  const Character ann = StoreCharacter("Ann");
  const Character bob = StoreCharacter("Bob");

  // Only the second write of the batch fails. Bob's inventory comes first in it, so he would keep
  // an item he never paid for if the batch were not undone as a whole.
  _store->FailWritesTo("MarketSellCoins");
  EXPECT_THROW(buy(bob), StoreError);
  _store->Recover();
  EXPECT_TRUE(buy(ann));
  // Ann's purchase has used up the listing, so Bob's claim fails. That is an ordinary outcome,
  // reported as false and not as an exception, and his inventory stays empty.
  EXPECT_FALSE(buy(bob));

  EXPECT_EQ(CharacterRepository::Get(ann.Id)->Inventory.size(), 1U);
  EXPECT_THAT(CharacterRepository::Get(bob.Id)->Inventory, IsEmpty());
  const auto waiting = MarketSellCoinsRepository::GetByOwner("Seller");
  ASSERT_EQ(waiting.size(), 1U);
  EXPECT_EQ(MarketSellCoinsRepository::Take(waiting[0].Id).value().Amount, 1000U);
  // Take hands the proceeds out and removes them, so a second Take of the same Id finds nothing
  // and the seller is paid once.
  EXPECT_FALSE(MarketSellCoinsRepository::Take(waiting[0].Id));
}

TEST_F(Repositories, AQueryCanBeReadOnAThreadWithoutAWorld) {
  std::vector<MarketItem> listings(3);
  listings[1].Owner = "Ann";
  MarketItemRepository::CreateMany(listings);

  // The query is built in the capture, on the test's own thread, which has the world. Only the
  // reading happens on the other thread, and std::launch::async keeps it from being put off until
  // get() on this one.
  auto found = std::async(std::launch::async, [query = MarketItemRepository::Query()] {
    return query.Where(&MarketItem::Owner, "Ann").ToList();
  });

  EXPECT_THAT(found.get(), ElementsAre(Field(&MarketItem::Id, listings[1].Id)));
}

// As a disk's fault or a broken copy would leave them: documents whose bytes no longer decode. What the start reads
// goes on without them, naming each.
TEST(DamagedDocuments, AreSetAsideByTheReadsOfTheStartAndNamed) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "game.sqlite";
  std::vector<MarketItem> listings(3);
  {
    TestWorld world;
    ASSERT_TRUE(OpenDatabase(world, OpenSqliteStore(file)));
    MarketItemRepository::CreateMany(listings);
  }
  SqliteConnection damage(file.string());
  // Nine bytes are left of each document. BSON begins with the document's total length, which no
  // longer agrees with them. The cast is needed because SQLite never finds a text equal to a blob.
  damage.Execute(
      "UPDATE documents SET bson = substr(bson, 1, 9) WHERE collection = CAST('ServerConfiguration' AS BLOB)");
  // OFFSET 1 picks the second listing by position, which is listings[1], so an intact document
  // stands on either side of the damaged one.
  damage.Execute(
      "UPDATE documents SET bson = substr(bson, 1, 9) WHERE position = "
      "(SELECT position FROM documents WHERE collection = CAST('MarketItem' AS BLOB) ORDER BY position LIMIT 1 OFFSET "
      "1)");

  // The capture begins before the database is opened, so that it also holds what the opening logs.
  const LogCapture log;
  TestWorld world;
  ASSERT_TRUE(OpenDatabase(world, std::make_shared<FaultyStore>(OpenSqliteStore(file))));
  EXPECT_THAT(MarketItemRepository::Query().ReadableList(),
              ElementsAre(Field(&MarketItem::Id, listings[0].Id), Field(&MarketItem::Id, listings[2].Id)));
  EXPECT_TRUE(log.Has("The stored MarketItem document " + listings[1].Id.ToString() + " is not valid BSON."));
  const ServerConfiguration configuration = ServerConfigurationRepository::Get();
  EXPECT_EQ(std::tie(configuration.ExperienceBonus, configuration.EuropeServerIp), std::tuple(1.0f, "127.0.0.1"))
      << "a new database's";
  EXPECT_TRUE(log.Has("The stored ServerConfiguration document"));
}

// A server renews and, at its start, frees its claims by looking its accounts up by their holder, so that look-up
// must not read every account of the database.
TEST(RepositoryIndexes, LetTheClaimsBeFoundByTheirHolder) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "game.sqlite";
  {
    // The world is needed only for opening the database, which writes the index entries into the
    // file.
    TestWorld world;
    ASSERT_TRUE(OpenDatabase(world, OpenSqliteStore(file)));
  }
  SqliteConnection stored(file.string());
  // The table is read directly because a look-up through the repository would give the same answer
  // without an index, only more slowly.
  EXPECT_TRUE(stored
                  .Query("SELECT 1 FROM lookups WHERE collection = ? AND element = ?",
                         std::string_view(Account::kCollectionName), ElementName<Account>(&Account::ClaimedBy))
                  .Next());
}

// A damaged configuration gives way to a new database's values, as tested above, but one that is
// gone while the database is open makes Get throw.
TEST_F(Repositories, AMissingConfigurationIsAFailure) {
  ServerConfigurationRepository::DeleteAll();

  EXPECT_THROW(ServerConfigurationRepository::Get(), StoreError);
}

}  // namespace
}  // namespace morvane
