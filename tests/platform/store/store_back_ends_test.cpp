// What is particular to one back end, and the BSON that both hold.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/store/mongo_store.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_store.h"
#include "support/document_printer.h"
#include "support/log_capture.h"
#include "support/test_mongodb.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(SqliteStore, KeepsDocumentsAndIndexesAcrossRestartsAndRefusesASecondServer) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "not yet there" / "game.sqlite";
  const Document early{{kIdElement, 1}, {"Name", "Rex"}};
  const Document late{{kIdElement, 2}, {"Name", "REX"}};
  {
    const auto store = OpenSqliteStore(file);
    store->Write(StoreWrite::Insert("Pets", early));
    store->EnsureIndex("Pets", "Name", LetterCase::Ignored, Uniqueness::Shared);
    EXPECT_THAT([&] { OpenSqliteStore(file); }, ThrowsMessage<StoreError>(HasSubstr("in use by another server")));
  }
  OpenSqliteStore(file)->Write(StoreWrite::Insert("Pets", late));

  EXPECT_THAT(OpenSqliteStore(file)->FindIgnoringCase("Pets", "Name", "rex"), ElementsAre(early, late));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST(SqliteStore, LeavesAFileThatIsNoDatabaseAlone) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "game.sqlite";
  const std::string notes(300, 'n');
  std::ofstream(file) << notes;

  EXPECT_THROW(OpenSqliteStore(file), StoreError);
  EXPECT_EQ(std::filesystem::file_size(file), notes.size());
}

TEST(SqliteStore, NamesTheCollectionAndIdOfADamagedDocument) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "game.sqlite";
  const ObjectId id = ObjectId::Generate();
  OpenSqliteStore(file)->Write(StoreWrite::Insert("Character", Document{{kIdElement, id}, {"Name", "Ann"}}));
  SqliteConnection(file.string()).Execute("UPDATE documents SET bson = substr(bson, 1, 9)");

  const auto store = OpenSqliteStore(file);
  const auto damaged = HasSubstr(fmt::format("The stored Character document {} is not valid BSON.", id.ToString()));
  EXPECT_THAT([&] { store->Find("Character", {{"Name", "Ann"}}); }, ThrowsMessage<StoreError>(damaged));
  EXPECT_THAT([&] { store->Find("Character", {{kIdElement, id}}); }, ThrowsMessage<StoreError>(damaged));
}

// One that an operator has made, which an earlier guide asked for.
TEST(MongoStore, KeepsAnIndexOfTheSameElementUnderAnotherNameAndSaysSo) {
  const TestMongoDb server;
  const auto store = server.OpenNewDatabase();
  store->EnsureIndex("Pets", "Name", LetterCase::Ignored, Uniqueness::Shared);
  const LogCapture log;

  store->EnsureIndex("Pets", "Name", LetterCase::Ignored, Uniqueness::Unique);
  EXPECT_TRUE(log.Has("MongoDB holds an index of Pets.Name that is not the game's Name_any_case_unique"));
  store->Write(StoreWrite::Insert("Pets", {{kIdElement, 1}, {"Name", "Rex"}}));
  store->Write(StoreWrite::Insert("Pets", {{kIdElement, 2}, {"Name", "rex"}}));
  EXPECT_EQ(store->FindIgnoringCase("Pets", "Name", "REX").size(), 2U);
}

TEST(MongoStore, FailsToOpenWithoutRepeatingThePassword) {
  for (const char* address :
       {"mongodb://ann:hunter2@127.0.0.1:1/?serverSelectionTimeoutMS=50", "mongodb://ann:hunter2@/",
        "mongodb://ann:hunter2%@host", "postgres://ann:hunter2@host"}) {
    EXPECT_THAT([&] { OpenMongoStore(address, "Test"); }, ThrowsMessage<StoreError>(Not(HasSubstr("hunter2"))));
  }
}

TEST(MongoStore, TakesBackAnUnansweredInsertOnceTheDatabaseAnswersAgain) {
  const TestMongoDb mongo(TestMongoDb::StandInOnly{});
  const auto store = OpenMongoStore(mongo.ConnectionString() + "/?socketTimeoutMS=2000", "Test");
  const auto watcher = OpenMongoStore(mongo.ConnectionString() + "/?socketTimeoutMS=60000", "Test");
  const Document late{{kIdElement, 1}}, next{{kIdElement, 2}};

  mongo.SetFrozen(true);
  EXPECT_THROW(store->Write(StoreWrite::Insert("Pets", late)), StoreUnreachable);
  mongo.SetFrozen(false);
  while (watcher->Count("Pets", {}) == 0) continue;

  store->Write(StoreWrite::Insert("Pets", next));
  EXPECT_THAT(store->Find("Pets"), ElementsAre(next));
}

TEST(BsonCodec, CarriesAnUnfamiliarTypeThroughARewrite) {
  const std::string binary = "\x0f\0\0\0\x05k\0\x02\0\0\0\x80hi\0"s;

  EXPECT_EQ(EncodeBson(DecodeBson(binary)), binary);
}

TEST(BsonCodec, RefusesDamagedBytes) {
  const std::string sound = EncodeBson({{"a", 1}, {"b", Document{{"c", "text"}}}});
  std::string overlongText = sound;
  overlongText[overlongText.find("text") - 4] = '\x7f';

  for (const std::string& bytes : {""s, sound.substr(0, sound.size() - 1), overlongText}) {
    EXPECT_THROW(DecodeBson(bytes), StoreError);
  }
}

TEST(ObjectId, IsTwentyFourHexadecimalDigits) {
  EXPECT_EQ(ObjectId::Parse("00FF0a1b2c3d4e5f60718293").ToString(), "00ff0a1b2c3d4e5f60718293");
  for (const char* text :
       {"", "00ff", "00ff0a1b2c3d4e5f6071829g", "-0ff0a1b2c3d4e5f60718293", "00ff0a1b2c3d4e5f607182930"}) {
    EXPECT_EQ(ObjectId::TryParse(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace morvane
