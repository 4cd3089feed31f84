#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/text.h"
#include "platform/store/bson_codec.h"
#include "platform/store/sqlite_connection.h"

namespace morvane {
namespace {

// Look-up keys live in a table of their own, so every statement is fixed text and any SQLite tool can open the file.
// With WAL, synchronous NORMAL spares a commit the wait for the disk: a crash of the program loses nothing, and a
// power cut can lose the last batches but never half of one.
constexpr char kSchema[] = R"(
  PRAGMA busy_timeout = 1000;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = -32768;
  CREATE TABLE IF NOT EXISTS documents (
    position INTEGER PRIMARY KEY, collection BLOB NOT NULL, id BLOB NOT NULL, bson BLOB NOT NULL,
    UNIQUE (collection, id));
  CREATE INDEX IF NOT EXISTS documents_in_order ON documents (collection);
  CREATE TABLE IF NOT EXISTS lookups (
    number INTEGER PRIMARY KEY, collection BLOB NOT NULL, element BLOB NOT NULL, ignores_case INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS lookup_keys (
    position INTEGER NOT NULL, lookup INTEGER NOT NULL, key BLOB NOT NULL,
    PRIMARY KEY (position, lookup)) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS lookup_keys_by_key ON lookup_keys (lookup, key, position);
)";

// A long read lets go of the connection after this many documents, so that it cannot hold up a writer.
constexpr std::int64_t kPageSize = 128;

// Keeps a second server off the file. The system drops the lock with the process, however that ends.
class ServerLock {
 public:
  explicit ServerLock(const std::filesystem::path& file) : _descriptor(Touch(file.string() + ".lock")) {
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    close(_descriptor);
    throw StoreError(fmt::format("The database {} is in use by another server.", file.string()));
  }
  ServerLock(const ServerLock&) = delete;
  ServerLock& operator=(const ServerLock&) = delete;
  ~ServerLock() { close(_descriptor); }

  // Opens a file that, if it is new, only its owner can read.
  static int Touch(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) return descriptor;
    throw StoreError(fmt::format("Cannot open {}: {}", file, std::generic_category().message(errno)));
  }

 private:
  int _descriptor;
};

std::string KeyOf(const StoredValue& value, LetterCase letterCase = LetterCase::Exact) {
  const auto* text = value.As<std::string>();
  return EncodeBson({{"", text && letterCase == LetterCase::Ignored ? ToLower(*text) : value}});
}

// Copies the write-ahead log into the database on a thread and connection of its own. Left to SQLite, the commit that
// grows the log past its threshold would run this checkpoint itself and wait on the disk twice, stalling the game's
// step. It is the same passive checkpoint, at the same threshold; it never blocks a writer, and what it has not yet
// copied stays in the log, as safe as before. The last connection to close copies whatever is left.
class LogCheckpointer {
 public:
  static constexpr int kThresholdPages = 1000;  // SQLite's own

  explicit LogCheckpointer(const std::string& file) : _sql(file) {}

  void OnLogGrowth(int pages) {
    if (pages < kThresholdPages) return;
    {
      const std::scoped_lock lock(_mutex);
      _wanted = true;
    }
    _wake.notify_one();
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return _wanted; })) {
      _wanted = false;
      lock.unlock();
      try {
        _sql.Script("PRAGMA wal_checkpoint(PASSIVE)");
      } catch (const StoreError&) {
        // The log is only longer meanwhile; the next commit asks again.
      }
      lock.lock();
    }
  }

  SqliteConnection _sql;
  std::mutex _mutex;
  std::condition_variable_any _wake;
  bool _wanted = false;
  std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};  // last, so it stops first
};

// Whether a lookup is unique is the game's to say at each start, and not stored with it.
struct Lookup {
  std::int64_t number;
  std::string element;
  LetterCase letterCase;
  Uniqueness uniqueness = Uniqueness::Shared;
};

struct Row {
  std::int64_t position;
  std::string bson, id;
};

// So that an operator can find a damaged document: its collection and id, or at least its place.
Document DecodeRow(std::string_view collection, const Row& row) {
  try {
    return DecodeBson(row.bson);
  } catch (const StoreError&) {
    std::string id = fmt::format("at position {}", row.position);
    try {
      const StoredValue key = DecodeBson(row.id)[""];
      if (const auto* objectId = key.As<ObjectId>()) id = objectId->ToString();
      if (const auto* text = key.As<std::string>()) id = *text;
      if (const auto* number = key.As<std::int32_t>()) id = std::to_string(*number);
      if (const auto* number = key.As<std::int64_t>()) id = std::to_string(*number);
    } catch (const StoreError&) {
    }
    throw StoreError(fmt::format("The stored {} document {} is not valid BSON.", collection, id));
  }
}

// What to look for: the documents that match `filter`, with letter case treated as given.
struct Search {
  std::string_view collection;
  const DocumentFilter& filter;
  LetterCase letterCase = LetterCase::Exact;

  bool Selects(const Document& document) const {
    if (letterCase == LetterCase::Exact) return document.Matches(filter);
    return std::ranges::all_of(filter.Elements(), [&](const DocumentElement& wanted) {
      return KeyOf(document[wanted.name], letterCase) == KeyOf(wanted.value, letterCase);
    });
  }
};

class SqliteStore final : public DocumentStore {
 public:
  SqliteStore(std::unique_ptr<ServerLock> serverLock, const std::string& file)
      : _serverLock(std::move(serverLock)), _sql(file) {
    _sql.Script(kSchema);
    if (_serverLock) {
      _checkpointer = std::make_unique<LogCheckpointer>(file);
      _sql.OnLogGrowth([this](int pages) { _checkpointer->OnLogGrowth(pages); });
    }
    for (auto rows = _sql.Query("SELECT collection, number, element, ignores_case FROM lookups"); rows.Next();) {
      _lookups[rows.Bytes(0)].push_back(
          {rows.Integer(1), rows.Bytes(2), rows.Integer(3) ? LetterCase::Ignored : LetterCase::Exact});
    }
  }

  void ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) override {
    Scan({collection, filter}, [&](std::int64_t, Document& document) { return visit(std::move(document)); });
  }

  void ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                       const Damaged& damaged) override {
    Scan(
        {collection, filter}, [&](std::int64_t, Document& document) { return visit(std::move(document)); }, &damaged);
  }

  std::vector<Document> FindIgnoringCase(std::string_view collection, std::string_view element,
                                         std::string_view text) override {
    std::vector<Document> found;
    Scan({collection, {{std::string(element), text}}, LetterCase::Ignored}, [&](std::int64_t, Document& document) {
      found.push_back(std::move(document));
      return true;
    });
    return found;
  }

  std::size_t Count(std::string_view collection, const DocumentFilter& filter) override {
    std::size_t count = 0;
    Scan({collection, filter}, [&](std::int64_t, Document&) { return ++count > 0; });
    return count;
  }

  std::optional<Document> FindAndDelete(std::string_view collection, const DocumentFilter& filter) override {
    const std::scoped_lock lock(_mutex);
    SqliteTransaction transaction(_sql);
    auto deleted = DeleteFirst({collection, filter});
    transaction.Commit();
    return deleted;
  }

  bool WriteAll(std::span<const StoreWrite> writes) override {
    const std::scoped_lock lock(_mutex);
    SqliteTransaction transaction(_sql);
    if (!std::ranges::all_of(writes, [this](const StoreWrite& write) { return Apply(write); })) return false;
    transaction.Commit();
    return true;
  }

  // A collection is only a name on its documents here.
  void CreateCollection(std::string_view) override {}

  void EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                   Uniqueness uniqueness) override {
    const std::scoped_lock lock(_mutex);
    Lookup* lookup = FindLookup(collection, element, letterCase);
    if (!lookup) {
      SqliteTransaction transaction(_sql);
      _sql.Execute("INSERT INTO lookups (collection, element, ignores_case) VALUES (?, ?, ?)", collection, element,
                   letterCase == LetterCase::Ignored);
      const Lookup made{_sql.LastInsertedRow(), std::string(element), letterCase};
      Scan({collection, {}}, [&](std::int64_t position, Document& document) {
        StoreKey(position, made, document);
        return true;
      });
      transaction.Commit();
      lookup = &_lookups[std::string(collection)].emplace_back(made);
    }
    if (uniqueness == lookup->uniqueness) return;
    if (auto shared =
            _sql.Query("SELECT 1 FROM lookup_keys WHERE lookup = ? GROUP BY key HAVING count(*) > 1", lookup->number);
        shared.Next()) {
      throw StoreDuplicate(fmt::format("Some {} documents share their {}.", collection, element));
    }
    lookup->uniqueness = uniqueness;
  }

 private:
  // Hands each selected document and its position to `visit` until that answers false.
  // With `damaged`, a row that cannot be decoded goes there instead of failing the scan.
  template <typename Visit>
  void Scan(const Search& search, Visit visit, const Damaged* damaged = nullptr) {
    for (std::int64_t after = 0;;) {
      const std::vector<Row> page = Candidates(search, after);
      for (const Row& row : page) {
        Document document;
        try {
          document = DecodeRow(search.collection, row);
        } catch (const StoreError& failure) {
          if (!damaged) throw;
          (*damaged)(failure);
          continue;
        }
        if (search.Selects(document) && !visit(row.position, document)) return;
      }
      if (std::ssize(page) < kPageSize) return;
      after = page.back().position;
    }
  }

  std::vector<Row> Candidates(const Search& search, std::int64_t after) {
    const std::scoped_lock lock(_mutex);
    std::vector<Row> page;
    for (auto rows = NarrowestQuery(search, after); rows.Next();)
      page.push_back({rows.Integer(0), rows.Bytes(1), rows.Bytes(2)});
    return page;
  }

  SqliteRows NarrowestQuery(const Search& search, std::int64_t after) {
    if (const StoredValue* id = search.filter.Find(kIdElement); id && search.letterCase == LetterCase::Exact) {
      return _sql.Query("SELECT position, bson, id FROM documents WHERE collection = ? AND id = ?", search.collection,
                        KeyOf(*id));
    }
    for (const auto& [element, value] : search.filter.Elements()) {
      if (const Lookup* lookup = FindLookup(search.collection, element, search.letterCase)) {
        return _sql.Query(
            "SELECT position, bson, id FROM lookup_keys JOIN documents USING (position) "
            "WHERE lookup = ? AND key = ? AND position > ? ORDER BY position LIMIT ?",
            lookup->number, KeyOf(value, search.letterCase), after, kPageSize);
      }
    }
    return _sql.Query(
        "SELECT position, bson, id FROM documents WHERE collection = ? AND position > ? ORDER BY position LIMIT ?",
        search.collection, after, kPageSize);
  }

  std::span<const Lookup> LookupsOf(std::string_view collection) const {
    const auto found = _lookups.find(collection);
    return found == _lookups.end() ? std::span<const Lookup>() : found->second;
  }

  Lookup* FindLookup(std::string_view collection, std::string_view element, LetterCase letterCase) {
    const auto found = _lookups.find(collection);
    if (found == _lookups.end()) return nullptr;
    for (Lookup& lookup : found->second) {
      if (lookup.element == element && lookup.letterCase == letterCase) return &lookup;
    }
    return nullptr;
  }

  // False when a claim found nothing.
  bool Apply(const StoreWrite& write) {
    const Search search{write.collection, write.filter};
    switch (write.kind) {
      case StoreWrite::Kind::Insert: Insert(write.collection, write.content); break;
      case StoreWrite::Kind::Replace: Replace(write.collection, write.content); break;
      case StoreWrite::Kind::SetElements: SetElements(search, write.content); break;
      case StoreWrite::Kind::ClaimElements: return SetElements(search, write.content);
      case StoreWrite::Kind::SetEvery: SetEvery(search, write.content); break;
      case StoreWrite::Kind::RemoveFromArray: RemoveFromArray(search, write.content.Elements().front()); break;
      case StoreWrite::Kind::DeleteOne: DeleteFirst(search); break;
      case StoreWrite::Kind::DeleteMany: DeleteEvery(search); break;
      case StoreWrite::Kind::Claim: return DeleteFirst(search).has_value();
    }
    return true;
  }

  void Insert(std::string_view collection, const Document& document) {
    _sql.Execute("INSERT INTO documents (collection, id, bson) VALUES (?, ?, ?)", collection,
                 KeyOf(document[kIdElement]), EncodeBson(document));
    const std::int64_t position = _sql.LastInsertedRow();
    for (const Lookup& lookup : LookupsOf(collection)) StoreKey(position, lookup, document, collection);
  }

  void Replace(std::string_view collection, const Document& document) {
    const std::optional<std::int64_t> position = PositionOf(collection, document[kIdElement]);
    if (!position) return;
    _sql.Execute("UPDATE documents SET bson = ? WHERE position = ?", EncodeBson(document), *position);
    for (const Lookup& lookup : LookupsOf(collection)) StoreKey(*position, lookup, document, collection);
  }

  std::optional<std::int64_t> PositionOf(std::string_view collection, const StoredValue& id) {
    auto rows = _sql.Query("SELECT position FROM documents WHERE collection = ? AND id = ?", collection, KeyOf(id));
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
  }

  // An unchanged key is left alone, so an ordinary save writes no index pages. A unique key that another document
  // holds fails the write, and with it the transaction of its batch.
  void StoreKey(std::int64_t position, const Lookup& lookup, const Document& document,
                std::string_view collection = {}) {
    const std::string key = KeyOf(document[lookup.element], lookup.letterCase);
    if (lookup.uniqueness == Uniqueness::Unique) {
      auto holders = _sql.Query("SELECT 1 FROM lookup_keys WHERE lookup = ? AND key = ? AND position <> ? LIMIT 1",
                                lookup.number, key, position);
      if (holders.Next()) {
        throw StoreDuplicate(fmt::format("Another {} document has this {}.", collection, lookup.element));
      }
    }
    _sql.Execute(
        "INSERT INTO lookup_keys VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET key = excluded.key "
        "WHERE key <> excluded.key",
        position, lookup.number, key);
  }

  // False when nothing is selected.
  bool SetElements(const Search& search, const Document& elements) {
    bool found = false;
    Scan(search, [&](std::int64_t, Document& document) {
      for (const auto& [name, value] : elements.Elements()) document.Set(name, value);
      Replace(search.collection, document);
      found = true;
      return false;
    });
    return found;
  }

  void SetEvery(const Search& search, const Document& elements) {
    std::vector<Document> selected;
    Scan(search, [&](std::int64_t, Document& document) {
      selected.push_back(std::move(document));
      return true;
    });
    for (Document& document : selected) {
      for (const auto& [name, value] : elements.Elements()) document.Set(name, value);
      Replace(search.collection, document);
    }
  }

  void RemoveFromArray(const Search& search, const DocumentElement& unwanted) {
    Scan(search, [&](std::int64_t, Document& document) {
      StoredValue* element = document.Find(unwanted.name);
      StoredArray* array = element ? element->As<StoredArray>() : nullptr;
      if (!array || std::erase(*array, unwanted.value) == 0) return true;
      Replace(search.collection, document);
      return false;
    });
  }

  std::optional<Document> DeleteFirst(const Search& search) {
    std::optional<Document> deleted;
    Scan(search, [&](std::int64_t position, Document& document) {
      Delete(position);
      deleted = std::move(document);
      return false;
    });
    return deleted;
  }

  void DeleteEvery(const Search& search) {
    Scan(search, [this](std::int64_t position, Document&) {
      Delete(position);
      return true;
    });
  }

  void Delete(std::int64_t position) {
    _sql.Execute("DELETE FROM documents WHERE position = ?", position);
    _sql.Execute("DELETE FROM lookup_keys WHERE position = ?", position);
  }

  std::unique_ptr<ServerLock> _serverLock;
  // A write holds it throughout and scans under it; a plain read takes it for one page at a time.
  std::recursive_mutex _mutex;
  SqliteConnection _sql;
  std::map<std::string, std::vector<Lookup>, std::less<>> _lookups;
  std::unique_ptr<LogCheckpointer> _checkpointer;  // destroyed before `_sql`, which then copies what is left
};

}  // namespace

std::shared_ptr<DocumentStore> OpenSqliteStore(const std::filesystem::path& file) {
  const std::filesystem::path path = std::filesystem::absolute(file);
  // A folder that cannot be made shows as the failure to open the lock inside it.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  auto serverLock = std::make_unique<ServerLock>(path);
  close(ServerLock::Touch(path));
  return std::make_shared<SqliteStore>(std::move(serverLock), path);
}

namespace {

void RequireFile(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) throw StoreError(fmt::format("There is no database {}.", file.string()));
}

}  // namespace

std::shared_ptr<DocumentStore> OpenSqliteStoreBesideItsServer(const std::filesystem::path& file) {
  RequireFile(file);
  return std::make_shared<SqliteStore>(nullptr, file);
}

void CopySqliteFile(const std::filesystem::path& file, const std::filesystem::path& copy) {
  RequireFile(file);
  // SQLite fills an empty file, whose owner alone may read it, as it would a new one.
  const int descriptor = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) {
    throw StoreError(fmt::format("Cannot make {}: {}", copy.string(), std::generic_category().message(errno)));
  }
  close(descriptor);
  try {
    SqliteConnection sql(file, SqliteConnection::Access::ReadOnly);
    sql.Script("PRAGMA busy_timeout = 1000;");
    sql.Execute("VACUUM INTO CAST(? AS TEXT)", copy.string());
  } catch (const StoreError&) {
    std::filesystem::remove(copy);
    throw;
  }
}

std::shared_ptr<DocumentStore> OpenMemoryStore() { return std::make_shared<SqliteStore>(nullptr, ":memory:"); }

}  // namespace morvane
