/*
 * Runs SQL through cached prepared statements and turns SQLite's result codes into StoreError. A
 * query borrows its statement from the connection's cache, binds values, steps through rows and
 * resets it on destruction. Only one SqliteRows per SQL literal may therefore be alive at a time.
 */
#include "platform/store/sqlite_connection.h"

#include <sqlite3.h>

#include "platform/store/store_error.h"

namespace morvane {
namespace {

void Check(int result, sqlite3* database) {
  if (result == SQLITE_OK) return;
  const std::string message = std::string("SQLite: ") + sqlite3_errmsg(database);
  // Busy means that another connection holds the lock, so it counts as unreachable and not as a
  // refusal.
  if (result == SQLITE_BUSY) throw StoreUnreachable(message);
  throw StoreError(message);
}

}  // namespace

bool SqliteRows::Next() {
  const int result = sqlite3_step(_statement.get());
  // Row and done are not SQLITE_OK, so they must not reach Check. Stop after false: another step
  // would run the statement again.
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, sqlite3_db_handle(_statement.get()));
  return result == SQLITE_ROW;
}

std::int64_t SqliteRows::Integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

std::string SqliteRows::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
}

// Resets without finalizing, as the cache owns the statement. The result only repeats an error
// that the last step returned.
void SqliteRows::Reset::operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

void SqliteRows::Bind(int position, std::int64_t value) {
  Check(sqlite3_bind_int64(_statement.get(), position, value), sqlite3_db_handle(_statement.get()));
}

void SqliteRows::Bind(int position, std::string_view bytes) {
  // A null pointer would bind NULL rather than no bytes.
  const char* data = bytes.empty() ? "" : bytes.data();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer need not outlive the
  // binding.
  Check(sqlite3_bind_blob64(_statement.get(), position, data, bytes.size(), SQLITE_TRANSIENT),
        sqlite3_db_handle(_statement.get()));
}

SqliteConnection::SqliteConnection(const std::string& file, Access access) {
  sqlite3* database = nullptr;
  const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(file.c_str(), &database, mode | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, because a failed open usually still yields a handle that must be
  // closed.
  _database.reset(database);
  Check(result, database);
}

void SqliteConnection::Script(const char* sql) {
  Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr), _database.get());
}

std::int64_t SqliteConnection::LastInsertedRow() const { return sqlite3_last_insert_rowid(_database.get()); }

void SqliteConnection::OnLogGrowth(std::function<void(int pages)> grown) {
  _logGrown = std::move(grown);
  // SQLite keeps this address, so the connection must not move once the hook is set.
  sqlite3_wal_hook(
      _database.get(),
      [](void* connection, sqlite3*, const char*, int pages) {
        static_cast<SqliteConnection*>(connection)->_logGrown(pages);
        return SQLITE_OK;
      },
      this);
}

// SQLite refuses to close while statements remain; _statements is declared after _database and so
// is finalized first.
void SqliteConnection::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqliteConnection::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqlite3_stmt* SqliteConnection::Prepared(const char* sql) {
  // Keyed by address, not text. A failed preparation leaves an empty entry, and the next call
  // tries again.
  auto& cached = _statements[sql];
  if (!cached) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(_database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
          _database.get());
    cached.reset(statement);
  }
  return cached.get();
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : _connection(connection) {
  // Takes the write lock at once, so a busy database shows here and not midway.
  _connection.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  sqlite3* database = _connection._database.get();
  // Autocommit is off only while a transaction is open, so nothing runs after a commit or SQLite's
  // own rollback.
  if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() { _connection.Execute("COMMIT"); }

}  // namespace morvane
