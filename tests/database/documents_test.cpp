// The stored form of every document: element names, order and BSON types.
#include <gmock/gmock.h>

#include "database/repositories.h"
#include "support/test_database.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Shape(const StoredValue& value);

std::string ShapeOfElements(const Document& document) {
  std::string shape;
  for (const auto& [name, value] : document.Elements()) shape += (shape.empty() ? "" : " ") + name + ":" + Shape(value);
  return shape;
}

std::string Shape(const StoredValue& value) {
  constexpr const char* kTypeNames[] = {"null", "bool", "int32", "int64", "double", "string", "date", "id"};
  if (const auto* array = value.As<StoredArray>()) return "[" + (array->empty() ? "" : Shape(array->front())) + "]";
  const auto* embedded = value.As<Document>();
  if (!embedded) return kTypeNames[value.Get().index()];
  const std::string elements = ShapeOfElements(*embedded);
  return elements == "Name:string _id:int32" ? "member" : "{" + elements + "}";
}

const std::string kEntity = "_id:id SystemDateCreate:date SystemDateModifier:date Version:int32 ";

class Documents : public DatabaseTest {
 protected:
  template <class T>
  Document Stored(T document) {
    MongoDbDataContext::InsertOne(document);
    return _store->Find(T::kCollectionName, FilterById(document.Id)).at(0);
  }

  template <class T>
  T ReadBack(Document document) {
    const ObjectId id = ObjectId::Generate();
    document.Set(kIdElement, id);
    _store->Write(StoreWrite::Insert(T::kCollectionName, document));
    return MongoDbRepository<T>::Get(id).value();
  }

  static Character Veteran() {
    Character character;
    character.Sprite = "male_1";
    character.Server = "10.0.0.1";
    character.Guild = "Owls";
    character.X = 0.1F;
    character.Gold = 9223372036854775806U;
    character.Region = CharacterMapRegion::Jungle;
    character.CharacterMainQuest = CharacterMainQuest::KillSnakes;
    character.CharacterMainQuest->IsAccepted = true;
    character.CharacterMainQuest->SecondProgress = 7;
    const StoredOptions options = std::vector{EquipmentOptionType::GoldRateOption};
    character.Inventory = {{400, 1, 9, 65535, RarityType::Magic, options, AdditionalOption::Brutal}};
    character.Equipment = {
        {11, 2, 0, RarityType::Magic, CharacterEquipmentType::LeftRing, options, AdditionalOption::None}};
    character.Professions = {{3, 500, 2, WeaponType::Bow}};
    character.Skills = {{CharacterSkillType::Slash, 4, 2.5F}};
    character.EquipedSkillsSets.emplace_back().SkillOne = CharacterSkillType::Slash;
    character.Friends = std::vector<Friend>{{"Bob"}};
    return character;
  }
};

TEST_F(Documents, ACharacterHasItsStoredFormAndReadsBackTheSame) {
  const Document stored = Stored(Veteran());

  EXPECT_EQ(ShapeOfElements(stored),
            kEntity +
                "Name:string AccountId:id LoginTime:date Sprite:string X:double Y:double Map:string Level:int32 "
                "Strength:int32 Agility:int32 Vitality:int32 Intelligence:int32 Mind:int32 Points:int32 "
                "Experience:int64 ActiveSetNumber:int32 Hp:int32 Mana:int32 Gold:int64 SpawnMap:string SpawnX:double "
                "SpawnY:double Online:bool Server:string Guild:string OutlawPoints:int32 Region:member "
                "CharacterMainQuest:{Name:string _id:int32 IsDone:bool IsAccepted:bool FirstProgress:int32 "
                "SecondProgress:int32} "
                "Inventory:[{ScriptedItemId:int32 Amount:int32 ItemLevel:int32 LifeTime:int32 Rarity:member "
                "EquipmentOptionTypes:[member] AdditionalOption:member}] "
                "Equipment:[{ScriptedItemId:int32 ItemLevel:int32 LifeTime:int32 Rarity:member "
                "CharacterEquipmentType:member EquipmentOptionTypes:[member] AdditionalOption:member}] "
                "Professions:[{Level:int32 Experience:int64 Points:int32 WeaponType:member}] "
                "Skills:[{CharacterSkillType:member Level:int32 NextUse:double}] "
                "EquipedSkillsSets:[{WeaponType:member SkillOne:member SkillTwo:null SkillThree:null SkillFour:null "
                "SkillFive:null}] "
                "Friends:[{Name:string}] MarketItemsOnSale:null");
  EXPECT_EQ(stored["Region"], Document({{"Name", "Jungle"}, {kIdElement, 4}}));
  EXPECT_EQ(ToDocument(CharacterRepository::GetAll().at(0)), stored);
}

TEST_F(Documents, WhatWasNeverSetIsStoredAsNullOrYearOne) {
  Character fresh;
  fresh.Equipment.emplace_back();
  const Document stored = Stored(fresh);

  for (const char* name : {"Server", "Guild", "CharacterMainQuest", "Friends", "MarketItemsOnSale"}) {
    EXPECT_THAT(stored.Find(name), testing::Pointee(StoredValue())) << name;
  }
  EXPECT_EQ(Shape(stored["Equipment"]),
            "[{ScriptedItemId:null ItemLevel:int32 LifeTime:int32 Rarity:null CharacterEquipmentType:member "
            "EquipmentOptionTypes:null AdditionalOption:null}]");
  EXPECT_EQ(stored["LoginTime"], StoredTime(std::chrono::milliseconds(-62'135'596'800'000)));
}

TEST_F(Documents, TheOthersHaveTheirStoredForms) {
  AccountStorage storage;
  storage.AccountStorageItems.emplace_back().ScriptedItemId = 1;

  const std::pair<Document, std::string> forms[] = {
      {Stored(Account()),
       kEntity + "Login:string Password:string Email:string Salt:string Lastlogin:date IsLogged:bool Banned:bool "
                 "ClaimedBy:string ClaimRenewed:date"},
      {Stored(storage), kEntity + "AccountId:id Coins:int64 AccountStorageItems:[{ScriptedItemId:int32 Amount:int32 "
                                  "ItemLevel:int32 LifeTime:int32 Rarity:member EquipmentOptionTypes:null "
                                  "AdditionalOption:member}]"},
      {Stored(Guild()), kEntity + "Name:string Notice:null"},
      {Stored(GuildMember()), kEntity + "GuildId:id CharacterName:string Rank:int32"},
      {Stored(MarketItem()),
       kEntity + "Owner:string Price:int64 ScriptedItemId:int32 Amount:int32 ItemLevel:int32 LifeTime:int32 "
                 "Rarity:member EquipmentOptionTypes:null AdditionalOption:member AddDate:date"},
      {Stored(MarketSellCoins()), kEntity + "MarketItemId:id Owner:string Amount:int64"},
      {Stored(ServerConfiguration()), kEntity + "ExperienceBonus:double EuropeServerIp:string NAServerIp:string "
                                                "AsiaServerIp:string TestServerIp:string"},
      {Stored(Migration()), "_id:id SystemDateCreate:date Name:string Version:string"},
  };
  for (const auto& [stored, form] : forms) EXPECT_EQ(ShapeOfElements(stored), form);
}

TEST_F(Documents, CoinsBeyondTheSignedRangeAreNotStored) {
  Character rich;
  rich.Gold = std::uint64_t{1} << 63;

  EXPECT_THROW(CharacterRepository::Create(rich), StoreError);
  EXPECT_EQ(CharacterRepository::Query().Count(), 0U);
}

TEST_F(Documents, ReadingGoesByNameAndLeavesWhatIsMissingAtItsDefault) {
  const auto listing = ReadBack<MarketItem>({{"Rarity", Document{{kIdElement, 1}, {"Name", "Enchanted"}}},
                                             {"Price", 25},
                                             {"AdditionalOption", nullptr},
                                             {"Owner", "Ann"}});

  EXPECT_EQ(listing.Rarity, RarityType(1, "Enchanted"));
  EXPECT_EQ(listing.Price, 25U);
  EXPECT_EQ(listing.AdditionalOption, AdditionalOption::None);
  EXPECT_EQ(listing.Owner, "Ann");
  EXPECT_EQ(listing.AddDate, kMinimumDate);
  EXPECT_EQ(ReadBack<ServerConfiguration>({{"ExperienceBonus", 2}}).ExperienceBonus, 2.0F);
}

TEST_F(Documents, AnElementThatFitsNoFieldFailsTheReadByName) {
  const std::pair<Document, std::string> cases[] = {
      {{{"MapRegion", 1}}, "MapRegion"},
      {{{"Inventory", StoredArray{Document{{"ItemId", 1}}}}}, "Inventory: ItemId"},
      {{{"Level", "high"}}, "Level"},
      {{{"Level", 1.5}}, "Level"},
      {{{"ActiveSetNumber", 256}}, "ActiveSetNumber"},
      {{{"Gold", std::int64_t{-1}}}, "Gold"},
  };
  int number = 0;
  for (const auto& [document, element] : cases) {
    Document unreadable = document;
    unreadable.Set("Name", std::to_string(++number));  // each character's name is its own
    EXPECT_THAT([&] { ReadBack<Character>(unreadable); }, ThrowsMessage<StoreError>(HasSubstr(element)));
  }
}

}  // namespace
}  // namespace morvane
