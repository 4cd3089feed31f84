// The server's one door to its database: opens it and brings it up to date on waking.
#pragma once

#include <future>
#include <memory>
#include <span>
#include <string_view>

#include "database/documents/entity.h"
#include "database/write_batch.h"
#include "platform/core/singleton_behaviour.h"
#include "platform/store/counted_writes.h"
#include "platform/store/store_queue.h"

namespace morvane {

// Follows the world's DatabaseSettings. When that fails the failure is logged and `isFullyLoaded` stays false.
// The static operations use the store of the StoreScope of this thread or else the current world's context, and throw
// StoreError when that has no open database.
class MongoDbDataContext : public SingletonBehaviour<MongoDbDataContext> {
 public:
  static constexpr std::string_view DATABASE_NAME = "ProjectMorvane";

  static const std::shared_ptr<DocumentStore>& DbClient();
  // The database threads of the current world's context, whose answers the world takes in at the start of each step.
  static const std::shared_ptr<StoreQueue>& Queue();
  // Counts the writes made through DbClient(), on every thread, for as long as the database is open.
  static std::shared_ptr<const CountedWrites> Writes();

  // While it lives, the repositories on this thread use this store, and the dates they store are `now`, the moment
  // at which the world asked: a job on a database thread has no world.
  class StoreScope {
   public:
    StoreScope(const std::shared_ptr<DocumentStore>& store, StoredTime now);
    StoreScope(const StoreScope&) = delete;
    ~StoreScope();

   private:
    const std::shared_ptr<DocumentStore>* _previous;
    StoredTimeScope _now;
  };

  template <class T>
  static constexpr std::string_view GetCollectionName() {
    return T::kCollectionName;
  }

  template <class T>
  static DocumentQuery<T> GetClientCollection() {
    return DocumentQuery<T>(DbClient());
  }

  template <class T>
  static T& InsertOne(T& entity) {
    WriteBatch().Create(entity).Commit();
    return entity;
  }

  template <class T>
  static void InsertMany(std::span<T> entities) {
    WriteBatch batch;
    for (T& entity : entities) batch.Create(entity);
    batch.Commit();
  }

  // Replaces the stored document, on a worker thread, by this one as it is now.
  template <class T>
  static std::future<void> UpdateOne(const T& entity) {
    return WriteInBackground(StoreWrite::Replace(GetCollectionName<T>(), ToDocument(entity)));
  }

 private:
  void AwakeSingleton() override;
  void OnDestroy() override;
  static std::future<void> WriteInBackground(StoreWrite write);

  std::shared_ptr<CountedWrites> _writes;
  std::shared_ptr<DocumentStore> _store;
  std::shared_ptr<StoreQueue> _queue;
};

}  // namespace morvane
