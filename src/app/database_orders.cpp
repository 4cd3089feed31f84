/*
 * Opens the database straight from the settings to ban or unban an account or to copy the embedded
 * file, then logs what came of it. CarryOut picks the work by the order's kind and returns one
 * line about it or throws. RecordOrder takes that line, or the failure's text, and appends it to
 * the log file for the given type. The two share no state, so the caller carries the outcome from
 * one to the other.
 */
#include "app/database_orders.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/log_file.h"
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
  // An empty connection string chooses the embedded file in the data folder; any other goes to
  // MongoDB.
  const std::shared_ptr<DocumentStore> store =
      database.connectionString.empty() ? OpenSqliteStoreBesideItsServer(database.EmbeddedFile())
                                        : OpenMongoStore(database.connectionString, MongoDbDataContext::DATABASE_NAME);
  // The login matches in any case, so the replies below quote account->Login, the stored spelling,
  // and the write goes by Id to reach this very account.
  const std::optional<Account> account = DocumentQuery<Account>(store).SingleIgnoringCase(&Account::Login, login);
  if (!account) throw std::runtime_error(fmt::format("There is no account {}.", login));
  // The change names the Banned element alone instead of storing the account read above, which a
  // running server may have altered since.
  const Document change{{std::string(ElementName<Account>(&Account::Banned)), ToStoredValue(banned)}};
  store->Write(StoreWrite::SetElements(Account::kCollectionName, FilterById(account->Id), change));
  if (!banned) return fmt::format("The account {} may log in again.", account->Login);
  return fmt::format(
      "The account {} is banned{}.", account->Login,
      account->IsLogged ? " from its next login: kick it with the administrator's panel to end its play" : "");
}

std::string_view FlagOf(DatabaseOrder::Kind kind) {
  switch (kind) {
    case DatabaseOrder::Kind::Ban: return "--ban";
    case DatabaseOrder::Kind::Unban: return "--unban";
    case DatabaseOrder::Kind::BackUp: return "--back-up";
  }
  return "?";
}

std::string UserName(uid_t user) {
  // A user id without an entry gives null, as can happen in a container; the number then stands
  // in, as in "user 1000".
  const passwd* entry = getpwuid(user);
  return entry ? entry->pw_name : fmt::format("user {}", user);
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

void RecordOrder(const DatabaseOrder& order, const ServerSettings& settings, const char* sudoUser, LogType type,
                 std::string_view outcome) {
  const std::string user = UserName(geteuid());
  // Under sudo the effective user is usually root, so both names are kept, as in "operator as
  // root". An unset or empty variable leaves the effective user alone.
  const std::string asker = sudoUser && *sudoUser ? fmt::format("{} as {}", sudoUser, user) : user;
  const std::string line = fmt::format("{} {} {} on this machine's command line, by {}: {}",
                                       type == LogType::Log ? "Carried out" : "Could not carry out", FlagOf(order.kind),
                                       order.argument, asker, outcome);
  const std::filesystem::path path = LogPath(settings.dataFolder, type);
  // Errors stop here because main calls this inside its own try, whose handler would record an
  // order already carried out a second time, as failed.
  try {
    // A missing data folder ends this quietly: no log is made and no warning is printed.
    if (!std::filesystem::is_directory(settings.dataFolder)) return;
    // This has to be asked before LogFile opens the path, since opening creates the file.
    const bool made = !std::filesystem::exists(path);
    LogFile file(path);
    struct stat folder {};
    // Only a file that root has just made changes hands; one that was there before keeps its
    // owner.
    if (made && geteuid() == 0 && stat(settings.dataFolder.c_str(), &folder) == 0) {
      if (chown(path.c_str(), folder.st_uid, folder.st_gid) != 0) {
        Log::WriteToConsole(LogType::Warning, fmt::format("Cannot give {} to the data folder's owner", path.string()));
      }
    }
    file.Write(type, LogStamp(std::chrono::system_clock::now()), Log::Escape(line));
  } catch (const std::exception& failure) {
    Log::WriteToConsole(LogType::Warning, fmt::format("The log does not hold this order: {}", failure.what()));
  }
}

}  // namespace morvane
