/*
 * Opens the world's database, prepares its indexes, runs the migrations and only then starts the
 * queue that carries jobs to the database threads. Code on the world's side reaches the store
 * through the context; a job reaches it through a StoreScope, which sets a pointer for its thread
 * alone. StoreAnswers brings the answers back into the world's steps. Lane names decide which jobs
 * wait for one another.
 */
#include "database/mongo_db_data_context.h"

#include "database/database_settings.h"
#include "database/migrations/migrations.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace morvane {
namespace {

// Points at a shared_ptr that somebody else owns; null means that this thread uses the context's
// store.
thread_local const std::shared_ptr<DocumentStore>* scopedStore = nullptr;

// Hands the answers of the database threads to the world, at the start of each step.
class StoreAnswers : public WorldSystem {
 public:
  explicit StoreAnswers(World& world) : _world(world) {}

  void BeginFrame() override {
    if (const auto queue = _queue.lock()) queue->Deliver(_world.Time());
  }
  // In a test, what a step asked is done when it ends, and its answers wait for the next.
  void EndFrame() override {
    if (const auto queue = _queue.lock()) queue->AwaitQuiet();
  }

  // Empty until the context has opened, and expired once the queue is gone; both hooks then do
  // nothing.
  std::weak_ptr<StoreQueue> _queue;

 private:
  World& _world;
};

}  // namespace

// Keeps the address of `store`, not a copy, so that pointer must outlive the scope. Scopes on one
// thread may nest if they end in reverse order, since each puts back the one before.
MongoDbDataContext::StoreScope::StoreScope(const std::shared_ptr<DocumentStore>& store, StoredTime now)
    : _previous(std::exchange(scopedStore, &store)), _now(now) {}

MongoDbDataContext::StoreScope::~StoreScope() { scopedStore = _previous; }

const std::shared_ptr<DocumentStore>& MongoDbDataContext::DbClient() {
  if (scopedStore) return *scopedStore;
  const MongoDbDataContext* context = Singleton();
  if (!context || !context->_store) throw StoreError("The database is not open.");
  return context->_store;
}

// Looks at the context alone: a StoreScope has no effect here.
const std::shared_ptr<StoreQueue>& MongoDbDataContext::Queue() {
  const MongoDbDataContext* context = Singleton();
  if (!context || !context->_queue) throw StoreError("The database is not open.");
  return context->_queue;
}

std::shared_ptr<const CountedWrites> MongoDbDataContext::Writes() {
  const MongoDbDataContext* context = Singleton();
  if (!context || !context->_writes) throw StoreError("The database is not open.");
  return context->_writes;
}

void MongoDbDataContext::AwakeSingleton() {
  try {
    _writes = std::make_shared<CountedWrites>(GetWorld().Shared<DatabaseSettings>().Open());
    // The same object under both pointers, so that whatever goes through DbClient() is counted. It
    // must be set before the migrations, whose repositories ask DbClient() for it.
    _store = _writes;
    EnsureRepositoryIndexes(*_store);
    MigrationRunner(AllMigrations()).Run();
    _queue = std::make_shared<StoreQueue>(_store, GetWorld().Shared<DatabaseSettings>().queue);
    GetWorld().Shared<StoreAnswers>()._queue = _queue;
  } catch (const std::exception& failure) {
    // From here on DbClient() and Writes() throw instead of handing out a database that is only
    // partly up to date.
    _store.reset();
    _writes.reset();
    Log::Error("{}", failure.what());
    throw;
  }
}

// What the players' final saves and other objects left waiting is stored before the database closes.
void MongoDbDataContext::OnDestroy() {
  // There is no queue when the opening failed.
  if (_queue) _queue->Finish(GetWorld().Time());
  _queue.reset();
}

// The store is looked up on the calling thread, where the scope or world is known, and the copied
// pointer keeps it alive. The future comes from std::async, so destroying it waits for the write.
std::future<void> MongoDbDataContext::WriteInBackground(StoreWrite write) {
  return std::async(std::launch::async, [store = DbClient(), write = std::move(write)] { store->Write(write); });
}

StoreQueue::Lane AccountLane(ObjectId accountId) { return "account " + accountId.ToString(); }

// Lower case, as logins are looked up: "Ann" and "ann" share the lane "login ann". The prefix
// keeps it apart from the character lane "name ann".
StoreQueue::Lane LoginLane(std::string_view login) { return "login " + ToLower(login); }

StoreQueue::Lane EmailLane(std::string_view email) { return "email " + ToLower(email); }

StoreQueue::Lane NameLane(std::string_view characterName) { return "name " + std::string(characterName); }

StoreQueue::Lane GuildLane(std::string_view guildName) { return "guild " + std::string(guildName); }

StoreQueue::Lane ClaimsLane() { return "claims"; }

void PostToStore(StoreLanes lanes, StoreQueue::Patience patience, std::function<void()> job,
                 std::function<void(std::exception_ptr)> answered) {
  const std::shared_ptr<StoreQueue>& queue = MongoDbDataContext::Queue();
  queue->Post(
      std::move(lanes), World::Current().Time(), patience,
      [store = queue->Store(), now = StoredNow(), job = std::move(job)](DocumentStore&) {
        const MongoDbDataContext::StoreScope scope(store, now);
        job();
      },
      std::move(answered));
}

}  // namespace morvane
