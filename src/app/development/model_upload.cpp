/*
 * On start, inserts one sample user and logs the names of all that are stored, so the list grows
 * by one with each start. OpenDatabase supplies the store: the running context's if there is one,
 * otherwise one opened from the world's ServerSettings.
 */
#include "app/development/model_upload.h"

#include "database/database_settings.h"
#include "database/mongo_db_data_context.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "server/server_settings.h"

namespace morvane {
namespace {

struct Model_User {
  static constexpr std::string_view kCollectionName = "collectionName";

  ObjectId Id;
  Text name;
  int32_t ActiveConnection = 0;
  Text Username;
  Text Email;
  Text ShaPassword;
  MORVANE_STORED_FIELDS(Id, name, ActiveConnection, Username, Email, ShaPassword)
};

std::shared_ptr<DocumentStore> OpenDatabase(World& world) {
  // The embedded database can be open only once.
  if (MongoDbDataContext::Singleton(world)) return MongoDbDataContext::DbClient();
  const auto& settings = world.Shared<ServerSettings>();
  return DatabaseSettings{settings.connectionString, settings.dataFolder}.Open();
}

}  // namespace

void Model_Upload::Start() {
  const auto store = OpenDatabase(GetWorld());
  // A fresh Id each time keeps repeated starts from colliding; the members not given here keep
  // their defaults.
  store->Write(StoreWrite::Insert(Model_User::kCollectionName, ToDocument(Model_User{ObjectId::Generate(), "hope"})));
  // A user without a name is logged as an empty line.
  for (const Model_User& user : DocumentQuery<Model_User>(store).ToList()) Log::Info("{}", user.name.value_or(""));
}

}  // namespace morvane
