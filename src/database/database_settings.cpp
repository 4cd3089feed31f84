/*
 * Picks the store in a fixed order: one that is already open, then MongoDB if there is a
 * connection string, then a SQLite file in the data folder.
 */
#include "database/database_settings.h"

#include "database/mongo_db_data_context.h"
#include "platform/store/fail_fast_store.h"
#include "platform/store/mongo_store.h"
#include "platform/store/sqlite_store.h"

namespace morvane {

std::shared_ptr<DocumentStore> DatabaseSettings::Open() const {
  // Returned as it is, without the FailFast wrapper that the other two get.
  if (store) return store;
  if (!connectionString.empty()) return FailFast(OpenMongoStore(connectionString, MongoDbDataContext::DATABASE_NAME));
  if (dataFolder.empty()) throw StoreError("The embedded database needs a data folder.");
  return FailFast(OpenSqliteStore(EmbeddedFile()));
}

std::filesystem::path DatabaseSettings::EmbeddedFile() const {
  return (dataFolder / MongoDbDataContext::DATABASE_NAME).replace_extension("sqlite");
}

}  // namespace morvane
