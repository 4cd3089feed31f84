#include "platform/store/mongo_store.h"

#include <algorithm>
#include <mutex>
#include <ranges>

#include <mongoc/mongoc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/store/bson_codec.h"

namespace morvane {
namespace {

// Calls block the game, so they give up long before its clients would. The connection string overrides each.
constexpr std::pair<const char*, std::int32_t> kTimeoutsMs[] = {{MONGOC_URI_SERVERSELECTIONTIMEOUTMS, 3'000},
                                                                {MONGOC_URI_CONNECTTIMEOUTMS, 3'000},
                                                                {MONGOC_URI_SOCKETTIMEOUTMS, 5'000}};
constexpr std::uint32_t kNamespaceExists = 48, kDuplicateKey = 11000;
// An index of the same element under another name, or of this name with other options.
constexpr std::uint32_t kIndexOptionsConflict = 85, kIndexKeySpecsConflict = 86;

// The driver starts itself as the program loads, before main. Where /dev/shm cannot be written it warns on standard
// error, and otherwise it keeps counters that nothing here reads in a file there, which a killed server leaves behind.
// A program's pre-initialisers run before any library's constructor, so this one silences the driver in time; its log
// would also quote parts of a connection string that it dislikes. Our own initialisers run after the driver's, so the
// one below removes the file's name at once: the counters live on in memory for as long as the program does.
void SilenceDriver(int /*argc*/, char** /*argv*/, char** /*environment*/) { mongoc_log_set_handler(nullptr, nullptr); }
[[gnu::used, gnu::section(".preinit_array")]] void (*const kSilenceDriver)(int, char**, char**) = &SilenceDriver;
[[maybe_unused]] const bool kCountersUnnamed = [] {
  shm_unlink(fmt::format("/mongoc-{}", getpid()).c_str());
  return true;
}();

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void StartDriver() {
  [[maybe_unused]] static const bool kStarted = [] {
    mongoc_init();
    return true;
  }();
}

[[noreturn]] void Fail(const bson_error_t& error) {
  const std::string message = std::string("MongoDB: ") + error.message;
  if (error.domain == MONGOC_ERROR_STREAM || error.domain == MONGOC_ERROR_SERVER_SELECTION ||
      error.domain == MONGOC_ERROR_WRITE_CONCERN) {
    throw StoreUnreachable(message);
  }
  if (error.code == kDuplicateKey) throw StoreDuplicate(message);
  throw StoreError(message);
}

// A document in the form that the driver takes as an argument.
class Bson {
 public:
  explicit Bson(const Document& document) : _bytes(EncodeBson(document)) {
    bson_init_static(&_view, reinterpret_cast<const std::uint8_t*>(_bytes.data()), _bytes.size());
  }
  Bson(const Bson&) = delete;
  Bson& operator=(const Bson&) = delete;

  const bson_t* Get() const { return &_view; }

 private:
  bson_t _view;
  std::string _bytes;
};

std::string_view BytesOf(const bson_t& bson) { return {reinterpret_cast<const char*>(bson_get_data(&bson)), bson.len}; }

// So that an operator can find a damaged document: its collection and id.
Document DecodeFound(const char* collection, const bson_t& found) {
  try {
    return DecodeBson(BytesOf(found));
  } catch (const StoreError&) {
    std::string id = "without an object id";
    bson_iter_t element;
    if (bson_iter_init_find(&element, &found, "_id") && BSON_ITER_HOLDS_OID(&element)) {
      char text[25];
      bson_oid_to_string(bson_iter_oid(&element), text);
      id = text;
    }
    throw StoreError(fmt::format("The stored {} document {} is not valid BSON.", collection, id));
  }
}

// How logins and e-mail addresses are compared, and their indexes ordered.
const Document kIgnoringCase{{"locale", "en"}, {"strength", 2}};

// Under $eq a value is a literal whatever it looks like.
Document Literal(const StoredValue& value) { return {{"$eq", value}}; }

Document ToQuery(const DocumentFilter& filter) {
  Document query;
  for (const auto& [name, value] : filter.Elements()) query.Append(name, Literal(value));
  return query;
}

Owned<mongoc_uri_t> ParseConnectionString(const std::string& text) {
  bson_error_t error;
  Owned<mongoc_uri_t> uri(mongoc_uri_new_with_error(text.c_str(), &error), &mongoc_uri_destroy);
  if (!uri) throw StoreError("The connection string is not a valid mongodb:// or mongodb+srv:// address.");
  for (const auto& [option, value] : kTimeoutsMs) {
    if (!mongoc_uri_has_option(uri.get(), option)) mongoc_uri_set_option_as_int32(uri.get(), option, value);
  }
  const Owned<mongoc_write_concern_t> majority(mongoc_write_concern_copy(mongoc_uri_get_write_concern(uri.get())),
                                               &mongoc_write_concern_destroy);
  mongoc_write_concern_set_w(majority.get(), MONGOC_WRITE_CONCERN_W_MAJORITY);
  mongoc_uri_set_write_concern(uri.get(), majority.get());
  return uri;
}

// A client borrowed from the pool, which is what makes the store safe to call from several threads.
class Client {
 public:
  explicit Client(mongoc_client_pool_t* pool) : _pool(pool), _client(mongoc_client_pool_pop(pool)) {}
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client() { mongoc_client_pool_push(_pool, _client); }

  mongoc_client_t* Get() const { return _client; }

 private:
  mongoc_client_pool_t* _pool;
  mongoc_client_t* _client;
};

class Collection {
 public:
  Collection(mongoc_client_pool_t* pool, const std::string& database, std::string_view name)
      : _client(pool),
        _collection(mongoc_client_get_collection(_client.Get(), database.c_str(), std::string(name).c_str()),
                    &mongoc_collection_destroy) {}

  // With `damaged`, a document that cannot be decoded goes there instead of failing the search.
  void Find(const DocumentFilter& filter, const Document& options, const DocumentStore::Visitor& visit,
            const DocumentStore::Damaged* damaged = nullptr) {
    const Owned<mongoc_cursor_t> cursor(
        mongoc_collection_find_with_opts(_collection.get(), Bson(ToQuery(filter)).Get(), Bson(options).Get(), nullptr),
        &mongoc_cursor_destroy);
    for (const bson_t* found = nullptr; mongoc_cursor_next(cursor.get(), &found);) {
      Document document;
      try {
        document = DecodeFound(mongoc_collection_get_name(_collection.get()), *found);
      } catch (const StoreError& failure) {
        if (!damaged) throw;
        (*damaged)(failure);
        continue;
      }
      if (!visit(std::move(document))) return;
    }
    if (mongoc_cursor_error(cursor.get(), &_error)) Fail(_error);
  }

  std::size_t Count(const DocumentFilter& filter) {
    const std::int64_t count = mongoc_collection_count_documents(_collection.get(), Bson(ToQuery(filter)).Get(),
                                                                 nullptr, nullptr, nullptr, &_error);
    if (count < 0) Fail(_error);
    return static_cast<std::size_t>(count);
  }

  void Insert(const Document& document) {
    if (!mongoc_collection_insert_one(_collection.get(), Bson(document).Get(), nullptr, nullptr, &_error)) {
      Fail(_error);
    }
  }

  void UpdateMany(const DocumentFilter& filter, const Document& update) {
    if (!mongoc_collection_update_many(_collection.get(), Bson(ToQuery(filter)).Get(), Bson(update).Get(), nullptr,
                                       nullptr, &_error)) {
      Fail(_error);
    }
  }

  void DeleteMany(const DocumentFilter& filter) {
    if (!mongoc_collection_delete_many(_collection.get(), Bson(ToQuery(filter)).Get(), nullptr, nullptr, &_error)) {
      Fail(_error);
    }
  }

  // Updates the first document that `query` selects, or deletes it when there is no update. Returns it as it was.
  std::optional<Document> FindAndModify(const Document& query, const Document* update) {
    const Bson change(update ? *update : Document());
    bson_t reply;
    const bool done = mongoc_collection_find_and_modify(_collection.get(), Bson(query).Get(), nullptr,
                                                        update ? change.Get() : nullptr, nullptr, !update, false, false,
                                                        &reply, &_error);
    const std::string replyBytes(BytesOf(reply));
    bson_destroy(&reply);
    if (!done) Fail(_error);
    const Document answer = DecodeBson(replyBytes);
    const auto* previous = answer["value"].As<Document>();
    return previous ? std::optional(*previous) : std::nullopt;
  }

 private:
  Client _client;
  Owned<mongoc_collection_t> _collection;
  bson_error_t _error{};
};

class MongoStore final : public DocumentStore {
 public:
  MongoStore(const mongoc_uri_t& uri, std::string_view database)
      : _pool(mongoc_client_pool_new(&uri), &mongoc_client_pool_destroy), _database(database) {
    if (!_pool) throw StoreError("The connection string's options cannot be used.");
    mongoc_client_pool_set_error_api(_pool.get(), MONGOC_ERROR_API_VERSION_2);
    const Client client(_pool.get());
    bson_error_t error;
    if (!mongoc_client_command_simple(client.Get(), _database.c_str(), Bson(Document{{"ping", 1}}).Get(), nullptr,
                                      nullptr, &error)) {
      Fail(error);
    }
  }

  void ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) override {
    Open(collection).Find(filter, {}, visit);
  }

  void ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                       const Damaged& damaged) override {
    Open(collection).Find(filter, {}, visit, &damaged);
  }

  std::vector<Document> FindIgnoringCase(std::string_view collection, std::string_view element,
                                         std::string_view text) override {
    // This collation overlooks case but also width and control characters, so its answer is narrowed here.
    const Document options{{"collation", kIgnoringCase}};
    const std::string lowered = ToLower(text);
    std::vector<Document> found;
    Open(collection).Find({{std::string(element), text}}, options, [&](Document document) {
      const auto* stored = document[element].As<std::string>();
      if (stored && ToLower(*stored) == lowered) found.push_back(std::move(document));
      return true;
    });
    return found;
  }

  std::size_t Count(std::string_view collection, const DocumentFilter& filter) override {
    return Open(collection).Count(filter);
  }

  std::optional<Document> FindAndDelete(std::string_view collection, const DocumentFilter& filter) override {
    return Open(collection).FindAndModify(ToQuery(filter), nullptr);
  }

  bool WriteAll(std::span<const StoreWrite> writes) override {
    SettleOwed();
    std::vector<StoreWrite> undo;
    bool claimed = true;
    try {
      claimed = std::ranges::all_of(writes, [&](const StoreWrite& write) { return Apply(write, undo); });
    } catch (const StoreUnreachable&) {
      Owe(undo);
      throw;
    } catch (const StoreError& failure) {
      TakeBack(undo, failure.what());
      throw;
    }
    if (!claimed) TakeBack(undo, "A claim found no document.");
    return claimed;
  }

  void CreateCollection(std::string_view collection) override {
    const Client client(_pool.get());
    bson_error_t error;
    const bool created = mongoc_client_write_command_with_opts(
        client.Get(), _database.c_str(), Bson(Document{{"create", collection}}).Get(), nullptr, nullptr, &error);
    if (!created && error.code != kNamespaceExists) Fail(error);
  }

  // Named for what they index, so that making one again is nothing; the look-ups that ignore case use this collation.
  void EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                   Uniqueness uniqueness) override {
    const bool ignoresCase = letterCase == LetterCase::Ignored, unique = uniqueness == Uniqueness::Unique;
    const std::string name = fmt::format("{}{}{}", element, ignoresCase ? "_any_case" : "", unique ? "_unique" : "");
    Document index{{"key", Document{{std::string(element), 1}}}, {"name", name}};
    if (ignoresCase) index.Append("collation", kIgnoringCase);
    if (unique) index.Append("unique", true);
    const Client client(_pool.get());
    bson_error_t error;
    const Document command{{"createIndexes", collection}, {"indexes", StoredArray{index}}};
    if (mongoc_client_write_command_with_opts(client.Get(), _database.c_str(), Bson(command).Get(), nullptr, nullptr,
                                              &error)) {
      return;
    }
    // An operator's own index, as an earlier guide asked for, still serves the look-ups.
    if (error.code != kIndexOptionsConflict && error.code != kIndexKeySpecsConflict) Fail(error);
    Log::Warning("MongoDB holds an index of {}.{} that is not the game's {}, and keeps it: drop it for the game's ({})",
                 collection, element, name, error.message);
  }

 private:
  Collection Open(std::string_view collection) { return {_pool.get(), _database, collection}; }

  // Adds to `undo` what would take the write back. False when a claim found nothing.
  bool Apply(const StoreWrite& write, std::vector<StoreWrite>& undo) {
    Collection collection = Open(write.collection);
    Document query = ToQuery(write.filter);
    const auto modify = [&](const Document& update) {
      auto previous = collection.FindAndModify(query, &update);
      if (previous) undo.push_back(StoreWrite::Replace(write.collection, std::move(*previous)));
      return previous.has_value();
    };
    const auto restore = [&](Document previous) {
      undo.push_back(StoreWrite::Insert(write.collection, std::move(previous)));
    };
    switch (write.kind) {
      case StoreWrite::Kind::Insert:
        undo.push_back(StoreWrite::DeleteOne(write.collection, write.filter));
        try {
          collection.Insert(write.content);
        } catch (const StoreUnreachable&) {
          throw;  // Unanswered is not undone: the insert may yet be carried out.
        } catch (const StoreError&) {
          undo.pop_back();
          throw;
        }
        break;
      case StoreWrite::Kind::Replace: modify(write.content); break;
      case StoreWrite::Kind::SetElements: modify({{"$set", write.content}}); break;
      case StoreWrite::Kind::ClaimElements: return modify({{"$set", write.content}});
      case StoreWrite::Kind::SetEvery: collection.UpdateMany(write.filter, {{"$set", write.content}}); break;
      case StoreWrite::Kind::RemoveFromArray: {
        // Asking for the entry passes over documents whose element is null, which $pull would refuse.
        const auto& [array, entry] = write.content.Elements().front();
        query.Append(array, Literal(entry));
        modify({{"$pullAll", Document{{array, StoredArray{entry}}}}});
        break;
      }
      case StoreWrite::Kind::DeleteMany: {
        std::vector<Document> doomed = Find(write.collection, write.filter);
        collection.DeleteMany(write.filter);
        for (Document& previous : doomed | std::views::reverse) restore(std::move(previous));
        break;
      }
      case StoreWrite::Kind::DeleteOne:
      case StoreWrite::Kind::Claim: {
        auto previous = collection.FindAndModify(query, nullptr);
        if (!previous) return write.kind != StoreWrite::Kind::Claim;
        restore(std::move(*previous));
        break;
      }
    }
    return true;
  }

  void TakeBack(std::vector<StoreWrite>& undo, const std::string& reason) {
    try {
      for (std::vector<StoreWrite> unused; !undo.empty(); undo.pop_back()) Apply(undo.back(), unused);
    } catch (const StoreUnreachable&) {
      Owe(undo);
      throw;
    } catch (const StoreError& failure) {
      throw StoreError(reason + " The earlier writes of the batch could not be taken back. " + failure.what());
    }
  }

  // Keeps what takes inserts and deletions back for when the database answers again. An old copy of a replaced
  // document is not kept: by then it might overwrite a newer one.
  void Owe(const std::vector<StoreWrite>& undo) {
    const std::scoped_lock lock(_owedMutex);
    std::ranges::copy_if(undo, std::back_inserter(_owed),
                         [](const StoreWrite& write) { return write.kind != StoreWrite::Kind::Replace; });
  }

  void SettleOwed() {
    const std::scoped_lock lock(_owedMutex);
    for (std::vector<StoreWrite> unused; !_owed.empty(); _owed.pop_back()) {
      try {
        Apply(_owed.back(), unused);
      } catch (const StoreUnreachable&) {
        throw;
      } catch (const StoreError&) {
        // Refused, as a document is that an unanswered attempt has put back already.
      }
    }
  }

  Owned<mongoc_client_pool_t> _pool;
  std::string _database;
  std::mutex _owedMutex;
  std::vector<StoreWrite> _owed;
};

}  // namespace

std::shared_ptr<DocumentStore> OpenMongoStore(const std::string& connectionString, std::string_view database) {
  StartDriver();
  return std::make_shared<MongoStore>(*ParseConnectionString(connectionString), database);
}

std::string MongoServers(const std::string& connectionString) {
  StartDriver();
  const Owned<mongoc_uri_t> uri = ParseConnectionString(connectionString);
  if (const char* record = mongoc_uri_get_srv_hostname(uri.get())) return record;
  std::string servers;
  for (const mongoc_host_list_t* host = mongoc_uri_get_hosts(uri.get()); host; host = host->next) {
    servers += fmt::format("{}{}", servers.empty() ? "" : ",", host->host_and_port);
  }
  return servers;
}

}  // namespace morvane
