#include "database/mongo_db_data_context.h"

#include "database/database_settings.h"
#include "database/migrations/migrations.h"
#include "database/repositories.h"
#include "platform/core/log.h"

namespace morvane {

const std::shared_ptr<DocumentStore>& MongoDbDataContext::DbClient() {
  const MongoDbDataContext* context = Singleton();
  if (!context || !context->_store) throw StoreError("The database is not open.");
  return context->_store;
}

void MongoDbDataContext::AwakeSingleton() {
  try {
    _store = GetWorld().Shared<DatabaseSettings>().Open();
    EnsureRepositoryIndexes(*_store);
    MigrationRunner(AllMigrations()).Run();
  } catch (const std::exception& failure) {
    _store.reset();
    Log::Error("{}", failure.what());
    throw;
  }
}

std::future<void> MongoDbDataContext::WriteInBackground(StoreWrite write) {
  return std::async(std::launch::async, [store = DbClient(), write = std::move(write)] { store->Write(write); });
}

}  // namespace morvane
