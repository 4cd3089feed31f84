#include "database/migrations/migrations.h"

#include <gmock/gmock.h>

#include "database/database_settings.h"
#include "database/repositories.h"
#include "support/log_capture.h"
#include "support/test_database.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using testing::ElementsAre;

Document Member(const char* name, int id) { return {{"Name", name}, {kIdElement, id}}; }

// An item as the first release stored it.
Document OldItem(StoredValue options) {
  return {{"ItemId", ObjectId::Generate()},
          {"UniqueItemId", "a-b-c"},
          {"ScriptedItemId", 400},
          {"Rarity", "Epic"},
          {"ItemLevel", 3},
          {"EquipmentOptionTypes", std::move(options)}};
}

Document OldItem(std::size_t options) { return OldItem(StoredArray(options, Member("GoldRateOption", 11))); }

class Migrations : public testing::Test {
 protected:
  void StoreOldestForm() {
    Document worn = OldItem(2);
    worn.Set("CharacterEquipmentType", Member("Weapon", 0));
    Insert("Character", {{"Name", "Ann"},
                         {"X", 1.0},
                         {"SpawnX", 82.0},
                         {"SpawnY", -62.5},
                         {"Inventory", StoredArray{OldItem(nullptr), OldItem(1), OldItem(2), OldItem(3)}},
                         {"Equipment", StoredArray{worn}}});
    Insert("AccountStorage", {{"AccountStorageItems", StoredArray{OldItem(1)}}});
  }

  void Insert(std::string_view collection, Document document) {
    document.Set(kIdElement, ObjectId::Generate());
    _store->Write(StoreWrite::Insert(collection, document));
  }

  void RecordAsApplied(std::size_t count) {
    for (const IMigration& migration : AllMigrations() | std::views::take(count)) {
      Insert("Migration", {{"Name", migration.Name}, {"Version", migration.Version.ToString()}});
    }
  }

  // Starts a server, which stays the current world.
  bool Start() {
    _world.reset();
    return OpenDatabase(_world.emplace(), _store);
  }

  std::vector<std::string> Applied() {
    std::vector<std::string> keys;
    for (const Document& record : _store->Find("Migration")) {
      keys.push_back(*record["Name"].As<std::string>() + " " + *record["Version"].As<std::string>());
    }
    return keys;
  }

  static std::vector<std::string_view> SlotsOf(const Character& character) {
    std::vector<std::string_view> slots;
    for (const CharacterEquipment& slot : character.Equipment) slots.push_back(slot.CharacterEquipmentType.Name);
    return slots;
  }

  LogCapture _log;
  std::shared_ptr<FaultyStore> _store = std::make_shared<FaultyStore>();
  std::optional<TestWorld> _world;
};

TEST_F(Migrations, AllApplyInOrderOnceAndASecondStartWritesNothing) {
  ASSERT_TRUE(Start());

  EXPECT_THAT(Applied(), ElementsAre("InitMigration 0.0.1", "ChangeFromItemDbIdToScriptableItemId 0.1.10",
                                     "RemoveUniqueItemId 0.1.30", "ServerConfigurationInit 0.1.30",
                                     "AddCharacterPetEquipment 1.16", "AddCharacterWingsEquipment 1.22",
                                     "AddCharacterMapRegionToCharacter 1.24", "AddRegionToNewCharacters 1.24.1",
                                     "DateDocumentsStoredWithoutAClock 1.25"));
  EXPECT_TRUE(_log.Has("Beggining database migration. Total migrations: [9]"));
  EXPECT_TRUE(_log.Has("End executing migration [DateDocumentsStoredWithoutAClock] [1.25]"));
  EXPECT_EQ(ServerConfigurationRepository::Get().ExperienceBonus, 1.0F);

  _store->FailWrites();
  EXPECT_TRUE(Start());
  EXPECT_TRUE(_log.Has("No migrations were applied."));
}

class MigrationsOn : public Migrations, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "MongoDb") _store = std::make_shared<FaultyStore>(_server.emplace().OpenNewDatabase());
  }

  // The store lets go of its server before the server ends.
  void TearDown() override {
    _world.reset();
    _store.reset();
  }

  std::optional<TestMongoDb> _server;
};

INSTANTIATE_TEST_SUITE_P(BackEnds, MigrationsOn, testing::Values("Sqlite", "MongoDb"),
                         [](const auto& test) { return test.param; });

TEST_P(MigrationsOn, TheOldestFormBecomesTheCurrentOneAndStaysSo) {
  StoreOldestForm();
  ASSERT_TRUE(Start());
  _store->FailWrites();
  ASSERT_TRUE(Start());

  const Character ann = CharacterRepository::GetByName("Ann").value();
  std::vector<RarityType> rarities;
  for (const CharacterInventory& item : ann.Inventory) rarities.push_back(item.Rarity);
  EXPECT_THAT(rarities, ElementsAre(RarityType::Normal, RarityType::Magic, RarityType::Rare, RarityType::Normal));
  EXPECT_THAT(SlotsOf(ann), ElementsAre("Weapon", "Pet", "Wings"));
  EXPECT_EQ(ann.Equipment[0].Rarity, RarityType::Rare);
  EXPECT_EQ(ann.Equipment[0].ItemLevel, 3);
  EXPECT_EQ(ann.Equipment[1], CharacterEquipment{.CharacterEquipmentType = CharacterEquipmentType::Pet});
  EXPECT_EQ(ann.Region, CharacterMapRegion::ValleyOfZaver);
  EXPECT_EQ(std::pair(ann.X, ann.Y), std::pair(82.0F, -62.5F));
  EXPECT_EQ(AccountStorageRepository::GetAll().at(0).AccountStorageItems.at(0).Rarity, RarityType::Magic);
}

TEST_P(MigrationsOn, ADatabaseThatHoldsANameTwiceStartsAndNamesItUntilOneIsRenamed) {
  Insert("Account", {{"Login", "Ann"}, {"Email", "a@example.org"}});
  Insert("Account", {{"Login", "ANN"}, {"Email", "b@example.org"}});
  Insert("Character", {{"Name", "Rex"}});
  Insert("Character", {{"Name", "Rex"}});
  Insert("Guild", {{"Name", "Owls"}});
  ASSERT_TRUE(Start());

  EXPECT_TRUE(_log.Has("2 Account documents share the Login \"ann\""));
  EXPECT_TRUE(_log.Has("2 Character documents share the Name \"Rex\""));
  EXPECT_FALSE(_log.Has("share the Email"));
  Guild owls{{}, "Owls", {}};
  EXPECT_THROW(GuildRepository::Create(owls), StoreDuplicate) << "the other names are kept once from now on";

  _store->Write(StoreWrite::SetElements("Account", {{"Login", "ANN"}}, {{"Login", "Bob"}}));
  ASSERT_TRUE(Start());
  EXPECT_EQ(_log.Count("Account documents share"), 1);
  EXPECT_EQ(_log.Count("Character documents share"), 2);
  EXPECT_THROW(StoreAccount("bOB"), StoreDuplicate);
}

TEST_F(Migrations, OneThatFailedAfterItsChangesRunsAgainWithoutAddingTwice) {
  StoreOldestForm();
  const std::vector<IMigration> all = AllMigrations();
  for (std::size_t failing = 0; failing < all.size(); ++failing) {
    _store->FailWritesWhen([&](const StoreWrite& write) { return write.content["Name"] == all[failing].Name; });
    EXPECT_FALSE(Start());
    EXPECT_EQ(Applied().size(), failing);
  }
  EXPECT_TRUE(_log.Has("Database migration failed."));

  _store->Recover();
  ASSERT_TRUE(Start());
  EXPECT_THAT(SlotsOf(CharacterRepository::GetByName("Ann").value()), ElementsAre("Weapon", "Pet", "Wings"));
  EXPECT_EQ(ServerConfigurationRepository::Query().Count(), 1U);
}

TEST_F(Migrations, TheOldRegionElementGoesAndOnlyCharactersWithoutARegionGetOne) {
  RecordAsApplied(6);
  Insert("Character", {{"Name", "Ann"}, {"MapRegion", 4}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(CharacterRepository::GetByName("Ann").value().Region, CharacterMapRegion::ValleyOfZaver);

  // A record whose name differs in case does not count, so the last migration runs again.
  _store->Write(StoreWrite::SetElements("Migration", {{"Version", "1.24.1"}}, {{"Name", "addregiontonewcharacters"}}));
  Insert("Character", {{"Name", "Bob"}, {"Region", nullptr}});
  Insert("Character", {{"Name", "Cat"}, {"Region", Member("Jungle", 4)}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(CharacterRepository::GetByName("Bob").value().Region, CharacterMapRegion::ValleyOfZaver);
  EXPECT_EQ(CharacterRepository::GetByName("Cat").value().Version, 0);
}

TEST_F(Migrations, DatesOfTheYearOneAreTakenFromTheIdentifierOrTheCreation) {
  using namespace std::chrono;
  RecordAsApplied(8);
  const ObjectId made = ObjectId::Parse("65f00000aaaaaaaaaaaaaaaa");
  const StoredTime madeAt = sys_seconds(seconds(0x65f00000));
  const StoredTime known = sys_days(2025y / 1 / 1);
  const auto document = [](auto id, StoredTime created, StoredTime changed) {
    return Document{{kIdElement, id}, {"SystemDateCreate", created}, {"SystemDateModifier", changed}};
  };
  struct Case {
    const char* collection;
    Document stored;
    std::pair<StoredTime, StoredTime> mended;
  };
  const Case cases[] = {
      {"Account", document(made, kMinimumDate, kMinimumDate), {madeAt, madeAt}},
      {"Character", document(made, known, kMinimumDate), {known, known}},
      {"Guild", document(made, kMinimumDate, known), {madeAt, known}},
      {"MarketItem", document(made, known, known + 1h), {known, known + 1h}},
      {"GuildMember", document(7, kMinimumDate, kMinimumDate), {kMinimumDate, kMinimumDate}},
  };
  for (const Case& each : cases) _store->Write(StoreWrite::Insert(each.collection, each.stored));

  ASSERT_TRUE(Start());
  for (const Case& each : cases) {
    const Document stored = _store->Find(each.collection).at(0);
    EXPECT_EQ(std::pair(*stored["SystemDateCreate"].As<StoredTime>(), *stored["SystemDateModifier"].As<StoredTime>()),
              each.mended)
        << each.collection;
  }
}

TEST_F(Migrations, AnUnreadableCharacterStopsTheStartWithNothingChanged) {
  RecordAsApplied(4);
  Insert("Character", {{"Name", "Ann"}});
  Insert("Character", {{"Name", "Bob"}, {"Hat", "red"}});

  EXPECT_FALSE(Start());
  EXPECT_EQ(_store->BatchesWritten(), 4 + 2);
  EXPECT_TRUE(_log.Has("Hat"));
  EXPECT_THROW(CharacterRepository::GetByName("Ann"), StoreError);
}

TEST_F(Migrations, TheyRunByVersionThenNameWhateverTheirPlaceInTheList) {
  ASSERT_TRUE(Start());
  std::string order;
  std::vector<IMigration> migrations;
  const std::pair<const char*, const char*> keys[] = {{"e", "1.100"},    {"c", "1.24.0"}, {"B", "1.24"},
                                                      {"d", "1.24.0.0"}, {"a", "1.24"},   {"c", "1.24"}};
  for (const auto& [name, version] : keys) {
    migrations.push_back({{name, VersionNumber::TryParse(version).value()},
                          [&order, letter = name](DocumentStore&) { order += letter; }});
  }
  Insert("Migration", {{"Name", "c"}, {"Version", "1.24"}});

  MigrationRunner(migrations).Run();

  EXPECT_EQ(order, "aBcde");
  for (const char* text : {"", "1", "1.", "1..2", "1.-2", "1.2.3.4.5", "1.x", "1.99999999999"}) {
    EXPECT_FALSE(VersionNumber::TryParse(text)) << text;
  }
}

TEST(DatabaseContext, WithoutAConnectionStringOneServerAtATimeUsesTheDataFolder) {
  const TemporaryFolder folder;
  const LogCapture log;
  const auto start = [&](World& world) {
    world.Shared<DatabaseSettings>().dataFolder = folder.Path();
    return world.Create<MongoDbDataContext>().isFullyLoaded;
  };
  {
    TestWorld first;
    ASSERT_TRUE(start(first));
    StoreAccount("ann");
    TestWorld second;
    EXPECT_FALSE(start(second));
    EXPECT_TRUE(log.Has("ProjectMorvane.sqlite is in use by another server."));
  }
  TestWorld restarted;
  ASSERT_TRUE(start(restarted));
  EXPECT_TRUE(AccountRepository::GetByLogin("ann"));
}

TEST(DatabaseContext, AnUnreachableServerStopsTheStartAndItsPasswordIsNotLogged) {
  const TemporaryFolder folder;
  const LogCapture log;
  TestWorld world;
  world.Shared<DatabaseSettings>() = {"mongodb://ann:hunter2@127.0.0.1:1/?serverSelectionTimeoutMS=50", folder.Path()};

  EXPECT_FALSE(world.Create<MongoDbDataContext>().isFullyLoaded);
  EXPECT_TRUE(log.Has("MongoDB"));
  EXPECT_FALSE(log.Has("hunter2"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace morvane
