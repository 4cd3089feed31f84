// The operations that every stored type has, on the database of the current world's context.
#pragma once

#include <future>
#include <optional>
#include <span>
#include <vector>

#include "database/mongo_db_data_context.h"

namespace morvane {

// Each blocks until the database has answered and lets its StoreError through. The last writer wins.
template <class T>
class MongoDbRepository {
 public:
  MongoDbRepository() = delete;

  static DocumentQuery<T> Query() { return MongoDbDataContext::GetClientCollection<T>(); }
  static std::optional<T> Get(ObjectId id) { return Query().Where(&T::Id, id).SingleOrDefault(); }
  static std::vector<T> GetAll() { return Query().ToList(); }

  // Afterwards the document carries its identifier.
  static T& Create(T& document) { return MongoDbDataContext::InsertOne(document); }
  static void CreateMany(std::span<T> documents) { MongoDbDataContext::InsertMany(documents); }

  // These change nothing when no such document is stored.
  static void Update(T& document) { WriteBatch().Update(document).Commit(); }
  template <class Field>
  static void UpdateOne(ObjectId id, Field T::*field, const std::type_identity_t<Field>& value) {
    WriteBatch().Set(id, field, value).Commit();
  }
  static void Delete(ObjectId id) { WriteBatch().Delete<T>(id).Commit(); }
  static void Delete(const T& document) { Delete(document.Id); }
  static void DeleteAll() { WriteBatch().DeleteAll(Query()).Commit(); }

  // Deletes the document and returns it in one step, so that of two servers only one gets it.
  static std::optional<T> Take(ObjectId id) {
    const auto taken = MongoDbDataContext::DbClient()->FindAndDelete(T::kCollectionName, FilterById(id));
    return taken ? std::optional(DocumentQuery<T>::Read(*taken)) : std::nullopt;
  }

  // Stamps the document now and writes it on a worker thread; the future carries a failure.
  static std::future<void> UpdateAsync(T& document) {
    document.Update();
    return MongoDbDataContext::UpdateOne(document);
  }
};

}  // namespace morvane
