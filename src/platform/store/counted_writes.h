// Tells what a process read before its own writes from what it read after them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/store/document_store.h"

namespace morvane {

// Passes everything on, and counts for each collection the writes through it that have ended, however they ended. A
// read that began when the count was what it is now has seen every write that this process made to the collection.
class CountedWrites final : public DocumentStore {
 public:
  explicit CountedWrites(std::shared_ptr<DocumentStore> store) : _store(std::move(store)) {}

  uint64_t Ended(std::string_view collection) const;

  void ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) override {
    _store->ForEach(collection, filter, visit);
  }
  void ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                       const Damaged& damaged) override {
    _store->ForEachReadable(collection, filter, visit, damaged);
  }
  std::vector<Document> FindIgnoringCase(std::string_view collection, std::string_view element,
                                         std::string_view text) override {
    return _store->FindIgnoringCase(collection, element, text);
  }
  std::size_t Count(std::string_view collection, const DocumentFilter& filter) override {
    return _store->Count(collection, filter);
  }
  std::optional<Document> FindAndDelete(std::string_view collection, const DocumentFilter& filter) override;
  bool WriteAll(std::span<const StoreWrite> writes) override;
  void CreateCollection(std::string_view collection) override { _store->CreateCollection(collection); }
  void EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                   Uniqueness uniqueness) override {
    _store->EnsureIndex(collection, element, letterCase, uniqueness);
  }

 private:
  void Count(std::string_view collection);

  const std::shared_ptr<DocumentStore> _store;
  mutable std::mutex _mutex;
  std::map<std::string, uint64_t, std::less<>> _ended;
};

}  // namespace morvane
