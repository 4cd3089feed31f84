/*
 * Carries out ban, unban and back-up orders on a database that a world already holds open, and
 * checks the answers, the stored account and the errors thrown. The fixture opens the store and
 * puts the account Ann in it; an order is then given only the settings that lead to the same
 * store. The ban test runs on both kinds of store, the back-up test on the embedded one, and the
 * last test starts from an empty folder.
 */
#include "app/database_orders.h"

#include <gmock/gmock.h>

#include "database/database_settings.h"
#include "database/repositories.h"
#include "platform/core/temporary_folder.h"
#include "platform/store/mongo_store.h"
#include "platform/store/sqlite_store.h"
#include "support/test_database.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using Kind = DatabaseOrder::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A server's world holds the database throughout, as a running server does: the embedded one of the data folder, or
// with the parameter a MongoDB stand-in's.
class DatabaseOrders : public testing::TestWithParam<bool> {
 protected:
  DatabaseOrders() {
    settings.dataFolder = folder.Path();
    if (GetParam()) {
      mongo.emplace(TestMongoDb::StandInOnly{});
      settings.connectionString = mongo->ConnectionString();
      OpenDatabase(server, OpenMongoStore(settings.connectionString, MongoDbDataContext::DATABASE_NAME));
    } else {
      OpenDatabase(server, OpenSqliteStore(DatabaseSettings{.dataFolder = folder.Path()}.EmbeddedFile()));
    }
    StoreAccount("Ann");
  }

  static bool IsBanned(const std::string& login) { return AccountRepository::GetByLogin(login).value().Banned; }

  std::optional<TestMongoDb> mongo;
  TemporaryFolder folder;
  ServerSettings settings;
  TestWorld server;
};

TEST_P(DatabaseOrders, BanAndUnbanAnAccountBesideItsServerByItsLoginInAnyCase) {
  EXPECT_EQ(CarryOut({Kind::Ban, "ANN"}, settings), "The account Ann is banned.");
  EXPECT_TRUE(IsBanned("Ann"));
  EXPECT_EQ(CarryOut({Kind::Unban, "ann"}, settings), "The account Ann may log in again.");
  EXPECT_FALSE(IsBanned("Ann"));

  // Setting the flag by hand stands for a player who is in the game: the ban is stored all the
  // same, but the answer says that it counts from the next login.
  AccountRepository::UpdateOne(AccountRepository::GetByLogin("Ann")->Id, &Account::IsLogged, true);
  EXPECT_THAT(CarryOut({Kind::Ban, "Ann"}, settings), HasSubstr("from its next login: kick it"));
  EXPECT_TRUE(IsBanned("Ann"));
  EXPECT_THAT(
      [&] {
        CarryOut({Kind::Ban, "Bob"}, settings);
      },
      ThrowsMessage<std::runtime_error>("There is no account Bob."));
}

INSTANTIATE_TEST_SUITE_P(OnEither, DatabaseOrders, testing::Values(false, true));

using EmbeddedDatabaseOrders = DatabaseOrders;

TEST_P(EmbeddedDatabaseOrders, ABackUpIsACopyOfTheDatabaseInUseThatOnlyItsOwnerReadsAndNeverOverwritesAFile) {
  // This ban is written while the world has the database open, so finding it in the copy proves
  // that the copy includes recent writes.
  CarryOut({Kind::Ban, "Ann"}, settings);
  const auto copy = folder.Path() / "copy.sqlite";
  EXPECT_THAT(CarryOut({Kind::BackUp, copy}, settings), HasSubstr("to " + copy.string()));
  EXPECT_EQ(std::filesystem::status(copy).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_THAT([&] { CarryOut({Kind::BackUp, copy}, settings); }, ThrowsMessage<StoreError>(HasSubstr("File exists")));

  TestWorld restored;
  ASSERT_TRUE(OpenDatabase(restored, OpenSqliteStore(copy)));
  EXPECT_TRUE(IsBanned("ann"));
}

// Only false, because a back-up of MongoDB is refused.
INSTANTIATE_TEST_SUITE_P(OnTheEmbedded, EmbeddedDatabaseOrders, testing::Values(false));

TEST(DatabaseOrdersElsewhere, AnOrderNeitherMakesADatabaseNorCopiesMongoDb) {
  const TemporaryFolder empty;
  ServerSettings settings{.dataFolder = empty.Path()};
  EXPECT_THAT(
      [&] {
        CarryOut({Kind::Unban, "Ann"}, settings);
      },
      ThrowsMessage<StoreError>(HasSubstr("There is no database")));
  EXPECT_THAT(
      [&] {
        CarryOut({Kind::BackUp, empty.Path() / "copy.sqlite"}, settings);
      },
      ThrowsMessage<StoreError>(HasSubstr("There is no database")));
  // SQLite by default creates a file that it is asked to open, so both refusals must also leave
  // the folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
  // The error expected is the refusal itself, not a failed connection, so no server has to answer
  // here.
  settings.connectionString = "mongodb://127.0.0.1:1";
  EXPECT_THAT(
      [&] {
        CarryOut({Kind::BackUp, "copy.sqlite"}, settings);
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("back MongoDB up with its own tools")));
}

}  // namespace
}  // namespace morvane
