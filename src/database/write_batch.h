// Writes to several documents that must be stored together or not at all.
#pragma once

#include <type_traits>
#include <vector>

#include "database/document_query.h"
#include "database/documents/entity.h"

namespace morvane {

// Each document is taken as it is when it is added; nothing is written before the commit.
//
//   if (!WriteBatch().Claim<MarketItem>(id).Create(proceeds).Update(buyer).TryCommit()) ... somebody was quicker
class WriteBatch {
 public:
  // Gives the document a fresh identifier if it has none, and the dates of now if it has none.
  template <class T>
  WriteBatch& Create(T& document) {
    if (document.Id.IsEmpty()) document.Id = ObjectId::Generate();
    if constexpr (std::is_base_of_v<Entity, T>) {
      if (document.SystemDateCreate == kMinimumDate)
        document.SystemDateCreate = document.SystemDateModifier = StoredNow();
    }
    return Add(StoreWrite::Insert(T::kCollectionName, ToDocument(document)));
  }

  // Stamps the document and replaces whatever is stored under its identifier.
  template <class T>
  WriteBatch& Update(T& document) {
    document.Update();
    return Add(StoreWrite::Replace(T::kCollectionName, ToDocument(document)));
  }

  // Sets one field of the stored document and leaves the rest, its version included.
  template <class T, class Field>
  WriteBatch& Set(ObjectId id, Field T::*field, const std::type_identity_t<Field>& value) {
    const Document change{{std::string(ElementName<T>(field)), ToStoredValue(value)}};
    return Add(StoreWrite::SetElements(T::kCollectionName, FilterById(id), change));
  }

  template <class T>
  WriteBatch& Delete(ObjectId id) {
    return Add(StoreWrite::DeleteOne(T::kCollectionName, FilterById(id)));
  }

  template <class T>
  WriteBatch& DeleteAll(const DocumentQuery<T>& query) {
    return Add(StoreWrite::DeleteMany(T::kCollectionName, query.Filter()));
  }

  // Deletes the document ahead of the other writes, which happen only if it was still there.
  template <class T>
  WriteBatch& Claim(ObjectId id) {
    return Add(StoreWrite::Claim(T::kCollectionName, FilterById(id)));
  }

  WriteBatch& Add(StoreWrite write);

  // False, with nothing written, when a claimed document is gone. Throws StoreError when the database fails.
  [[nodiscard]] bool TryCommit() const;
  // Treats a lost claim as a failure too.
  void Commit() const;

 private:
  std::vector<StoreWrite> _writes;
};

}  // namespace morvane
