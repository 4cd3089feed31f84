#include "app/database_orders.h"

#include <fmt/format.h>

#include "database/database_settings.h"
#include "database/document_query.h"
#include "database/documents/account.h"
#include "database/mongo_db_data_context.h"
#include "platform/store/mongo_store.h"
#include "platform/store/sqlite_store.h"

namespace morvane {
namespace {

// A ban takes effect at the account's next login, which is refused as a wrong password is.
std::string SetBanned(const ServerSettings& settings, const std::string& login, bool banned) {
  const DatabaseSettings database{.connectionString = settings.connectionString, .dataFolder = settings.dataFolder};
  const std::shared_ptr<DocumentStore> store =
      database.connectionString.empty() ? OpenSqliteStoreBesideItsServer(database.EmbeddedFile())
                                        : OpenMongoStore(database.connectionString, MongoDbDataContext::DATABASE_NAME);
  const std::optional<Account> account = DocumentQuery<Account>(store).SingleIgnoringCase(&Account::Login, login);
  if (!account) throw std::runtime_error(fmt::format("There is no account {}.", login));
  const Document change{{std::string(ElementName<Account>(&Account::Banned)), ToStoredValue(banned)}};
  store->Write(StoreWrite::SetElements(Account::kCollectionName, FilterById(account->Id), change));
  if (!banned) return fmt::format("The account {} may log in again.", account->Login);
  return fmt::format(
      "The account {} is banned{}.", account->Login,
      account->IsLogged ? " from its next login: kick it with the administrator's panel to end its play" : "");
}

}  // namespace

std::string CarryOut(const DatabaseOrder& order, const ServerSettings& settings) {
  switch (order.kind) {
    case DatabaseOrder::Kind::Ban: return SetBanned(settings, order.argument, true);
    case DatabaseOrder::Kind::Unban: return SetBanned(settings, order.argument, false);
    case DatabaseOrder::Kind::BackUp: {
      if (!settings.connectionString.empty()) {
        throw std::runtime_error("A back-up copies the embedded database; back MongoDB up with its own tools.");
      }
      const auto file = DatabaseSettings{.dataFolder = settings.dataFolder}.EmbeddedFile();
      CopySqliteFile(file, order.argument);
      return fmt::format("Copied {} to {}.", file.string(), order.argument);
    }
  }
  throw std::invalid_argument("order");
}

}  // namespace morvane
