/*
 * Brings stored documents from older forms to the present one, through functions that
 * AllMigrations lists with the name and version they are recorded under. Some edit raw documents
 * by way of UpdateEachDocument, directly or through EditItemRecords, and so can handle forms that
 * the current types cannot read. Others go through UpdateEachCharacter, which needs the stored
 * characters to be readable by then and uses the repositories' store rather than the one passed
 * in. The edits either check what is already there or give the same result when repeated.
 */
#include "database/migrations/migrations.h"

#include <algorithm>

#include "database/repositories.h"

namespace morvane {
namespace {

// Applies `edit` to the items in three arrays; entries that are not documents are passed over.
// Characters get two separate passes, so one with both arrays is written twice.
void EditItemRecords(DocumentStore& database, void (*edit)(Document& item)) {
  const auto pass = [&](std::string_view collection, std::string_view arrayName) {
    UpdateEachDocument(database, collection, [&](Document& document) {
      StoredValue* element = document.Find(arrayName);
      if (StoredArray* array = element ? element->As<StoredArray>() : nullptr) {
        for (StoredValue& entry : *array) {
          if (Document* item = entry.As<Document>()) edit(*item);
        }
      }
      // Having the array is enough to be written back, whether or not `edit` changed an item. A
      // document without it is left alone.
      return element != nullptr;
    });
  };
  pass("Character", "Inventory");
  pass("Character", "Equipment");
  pass("AccountStorage", "AccountStorageItems");
}

// Reads them all before it writes any, so that an unreadable one stops the pass with nothing changed.
void UpdateEachCharacter(const std::function<bool(Character&)>& change) {
  // The whole character is replaced, one write at a time: a write that fails leaves the earlier
  // ones in place, and a save made since the read would be lost.
  for (Character& character : CharacterRepository::GetAll()) {
    if (change(character)) CharacterRepository::Update(character);
  }
}

// Looks for the slot by the id of its type, so a repeated run or a character that already has one
// gets no second slot. The new slot holds its type and otherwise default values.
void AddEquipmentSlot(CharacterEquipmentType type) {
  UpdateEachCharacter([type](Character& character) {
    const auto isSlot = [type](const CharacterEquipment& slot) { return slot.CharacterEquipmentType.Id == type.Id; };
    if (std::ranges::any_of(character.Equipment, isSlot)) return false;
    character.Equipment.emplace_back().CharacterEquipmentType = type;
    return true;
  });
}

// Changes no document; it is there to be recorded.
void InitMigration(DocumentStore&) {}

void ChangeFromItemDbIdToScriptableItemId(DocumentStore& database) {
  EditItemRecords(database, [](Document& item) {
    const auto* options = item["EquipmentOptionTypes"].As<StoredArray>();
    // Counted before anything is removed, because `options` points into the item. A missing array
    // counts as 0.
    const std::size_t count = options ? options->size() : 0;
    // One option gives Magic and two give Rare; none, or three and more, give Normal.
    const RarityType rarity = count == 1 ? RarityType::Magic : count == 2 ? RarityType::Rare : RarityType::Normal;
    item.Remove("ItemId");
    // Goes before the append, so that a repeated run does not leave two of them.
    item.Remove("Rarity");
    item.Append("Rarity", Document{{kIdElement, std::int32_t{rarity.Id}}, {"Name", rarity.Name}});
  });
}

void RemoveUniqueItemId(DocumentStore& database) {
  EditItemRecords(database, [](Document& item) { item.Remove("UniqueItemId"); });
}

void ServerConfigurationInit(DocumentStore& database) {
  database.CreateCollection(ServerConfiguration::kCollectionName);
  // Keeps a repeated run from adding a second configuration, and leaves one that is already stored
  // as it is.
  if (ServerConfigurationRepository::Query().Count() > 0) return;
  ServerConfiguration configuration = ServerConfigurationRepository::Initial();
  ServerConfigurationRepository::Create(configuration);
}

void AddCharacterPetEquipment(DocumentStore&) { AddEquipmentSlot(CharacterEquipmentType::Pet); }

void AddCharacterWingsEquipment(DocumentStore&) { AddEquipmentSlot(CharacterEquipmentType::Wings); }

void AddCharacterMapRegionToCharacter(DocumentStore& database) {
  // Drops the old value as a raw element, whatever its form, before the second pass reads the same
  // documents as Characters.
  UpdateEachDocument(database, "Character", [](Document& character) {
    character.Remove("MapRegion");
    return true;
  });
  // The position stored so far is given up for the character's own spawn point.
  UpdateEachCharacter([](Character& character) {
    character.Region = CharacterMapRegion::ValleyOfZaver;
    character.X = character.SpawnX;
    character.Y = character.SpawnY;
    return true;
  });
}

void AddRegionToNewCharacters(DocumentStore&) {
  UpdateEachCharacter([](Character& character) {
    // A region already set is kept, and unlike in the migration before, the position is not
    // touched.
    if (character.Region) return false;
    character.Region = CharacterMapRegion::ValleyOfZaver;
    return true;
  });
}

// Documents written where no world ran were stored with the year 1 as their dates. An identifier tells when its
// document was made; a change is at least as late as that.
void DateDocumentsStoredWithoutAClock(DocumentStore& database) {
  // Account's element names serve for all the collections below, since MORVANE_DOCUMENT puts the
  // same date fields into each stored type.
  const std::string created(ElementName<Account>(&Account::SystemDateCreate));
  const std::string changed(ElementName<Account>(&Account::SystemDateModifier));
  for (const std::string_view collection :
       {Account::kCollectionName, AccountStorage::kCollectionName, Character::kCollectionName, Guild::kCollectionName,
        GuildMember::kCollectionName, MarketItem::kCollectionName, MarketSellCoins::kCollectionName}) {
    UpdateEachDocument(database, collection, [&](Document& document) {
      const auto* id = document[kIdElement].As<ObjectId>();
      const auto* creation = document[created].As<StoredTime>();
      const auto* change = document[changed].As<StoredTime>();
      // Leaves alone a document that lacks one of the three elements or has two real dates, so a
      // repeated run skips what is already mended.
      if (!id || !creation || !change || (*creation != kMinimumDate && *change != kMinimumDate)) return false;
      // With an identifier made at 10:00 and both dates unset, both become 10:00. With only the
      // creation unset and a change at 12:00, the creation becomes 10:00 and the change stays.
      // Both values are copies, taken before Set alters the document they come from.
      const StoredTime made = *creation == kMinimumDate ? StoredTime(id->Time()) : *creation;
      const StoredTime latest = std::max(*change, made);
      document.Set(created, made);
      document.Set(changed, latest);
      return true;
    });
  }
}

}  // namespace

// A database records a migration by this name and version; neither may ever change.
std::vector<IMigration> AllMigrations() {
  // clang-format off
  return {
      {{"InitMigration",                        {0, 0, 1}},  InitMigration},
      {{"ChangeFromItemDbIdToScriptableItemId", {0, 1, 10}}, ChangeFromItemDbIdToScriptableItemId},
      {{"RemoveUniqueItemId",                   {0, 1, 30}}, RemoveUniqueItemId},
      {{"ServerConfigurationInit",              {0, 1, 30}}, ServerConfigurationInit},
      {{"AddCharacterPetEquipment",             {1, 16}},    AddCharacterPetEquipment},
      {{"AddCharacterWingsEquipment",           {1, 22}},    AddCharacterWingsEquipment},
      {{"AddCharacterMapRegionToCharacter",     {1, 24}},    AddCharacterMapRegionToCharacter},
      {{"AddRegionToNewCharacters",             {1, 24, 1}}, AddRegionToNewCharacters},
      {{"DateDocumentsStoredWithoutAClock",     {1, 25}},    DateDocumentsStoredWithoutAClock},
  };
  // clang-format on
}

// Writes while it reads, so a failure midway leaves the earlier documents changed. `change` must
// keep the identifier, as the write is given nothing else that tells which document to replace.
void UpdateEachDocument(DocumentStore& database, std::string_view collection,
                        const std::function<bool(Document&)>& change) {
  database.ForEach(collection, {}, [&](Document document) {
    if (change(document)) database.Write(StoreWrite::Replace(collection, std::move(document)));
    return true;
  });
}

}  // namespace morvane
