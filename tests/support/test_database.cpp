/*
 * Connects a store to a world's database settings, and stores minimal accounts and characters
 * through the repositories.
 */
#include "support/test_database.h"

#include "database/database_settings.h"
#include "database/repositories.h"
#include "shared/network/cryptography_service.h"

namespace morvane {

void AwaitAnswersEachStep(World& world, const std::shared_ptr<DocumentStore>& store) {
  // The cast gives null for any other kind of store, whose count of held answers is then a
  // constant 0.
  const auto faulty = std::dynamic_pointer_cast<FaultyStore>(store);
  world.Shared<DatabaseSettings>().queue.heldInStore = faulty ? faulty->HeldCount() : [] { return size_t{0}; };
}

bool OpenDatabase(World& world, std::shared_ptr<DocumentStore> store) {
  // This has to come before the next line, which moves `store` away, and the settings must be
  // complete before the context is created.
  AwaitAnswersEachStep(world, store);
  world.Shared<DatabaseSettings>().store = std::move(store);
  return world.Create<MongoDbDataContext>().isFullyLoaded;
}

Account StoreAccount(const std::string& login, std::string_view password) {
  const std::string salt = "salt";
  Account account{{}, login, CryptographyService::GenerateHash(password, salt), login + "@example.org", salt};
  return AccountRepository::Create(account);
}

Character StoreCharacter(const std::string& name, ObjectId accountId) {
  Character character{{}, name, accountId};
  return CharacterRepository::Create(character);
}

}  // namespace morvane
