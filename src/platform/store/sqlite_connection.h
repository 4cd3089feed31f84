// A thin layer over SQLite: one connection, statements prepared once, and scoped transactions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace morvane {

// One run of a prepared statement; it is ready for the next run when this goes out of scope.
class SqliteRows {
 public:
  explicit SqliteRows(sqlite3_stmt* statement) : _statement(statement) {}

  // Moves to the next row; false after the last.
  bool Next();
  std::int64_t Integer(int column) const;
  std::string Bytes(int column) const;

 private:
  friend class SqliteConnection;

  struct Reset {
    void operator()(sqlite3_stmt* statement) const;
  };

  void Bind(int position, std::int64_t value);
  void Bind(int position, std::string_view bytes);

  std::unique_ptr<sqlite3_stmt, Reset> _statement;
};

// Not synchronised: one thread at a time. Failures are StoreError.
class SqliteConnection {
 public:
  enum class Access { ReadWrite, ReadOnly };

  // Creates the file unless it is opened read-only.
  explicit SqliteConnection(const std::string& file, Access access = Access::ReadWrite);

  // Runs statements that take no values.
  void Script(const char* sql);

  // `sql` is a literal, which keeps values out of it and lets its address find the prepared statement.
  // The values are integers or byte strings.
  template <std::size_t N, typename... Values>
  SqliteRows Query(const char (&sql)[N], const Values&... values) {
    SqliteRows rows(Prepared(sql));
    [[maybe_unused]] int position = 0;
    (rows.Bind(++position, values), ...);
    return rows;
  }

  template <std::size_t N, typename... Values>
  void Execute(const char (&sql)[N], const Values&... values) {
    Query(sql, values...).Next();
  }

  std::int64_t LastInsertedRow() const;

  // Calls `grown` with the pages in the write-ahead log after each commit, in place of SQLite's own checkpoint.
  void OnLogGrowth(std::function<void(int pages)> grown);

 private:
  friend class SqliteTransaction;

  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(const char* sql);

  std::function<void(int)> _logGrown;
  std::unique_ptr<sqlite3, Close> _database;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

// Rolls back unless committed.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection);
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  ~SqliteTransaction();

  void Commit();

 private:
  SqliteConnection& _connection;
};

}  // namespace morvane
