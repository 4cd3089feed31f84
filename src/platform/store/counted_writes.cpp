/*
 * Forwards each write to the wrapped store and raises the collection's count only as the call is
 * left, so the count never runs ahead of a write still under way.
 */
#include "platform/store/counted_writes.h"

namespace morvane {
namespace {

// Counts when the write ends, also by a throw: a write to MongoDB that fails may still have changed something.
template <class Each>
class WhenEnded {
 public:
  explicit WhenEnded(Each each) : _each(std::move(each)) {}
  WhenEnded(const WhenEnded&) = delete;
  ~WhenEnded() { _each(); }

 private:
  Each _each;
};

}  // namespace

uint64_t CountedWrites::Ended(std::string_view collection) const {
  const std::scoped_lock lock(_mutex);
  const auto found = _ended.find(collection);
  return found == _ended.end() ? 0 : found->second;
}

void CountedWrites::Count(std::string_view collection) {
  const std::scoped_lock lock(_mutex);
  const auto found = _ended.find(collection);
  if (found == _ended.end()) {
    _ended.emplace(collection, 1);
  } else {
    ++found->second;
  }
}

std::optional<Document> CountedWrites::FindAndDelete(std::string_view collection, const DocumentFilter& filter) {
  // Needs a name: an unnamed object would be destroyed, and so count, before the write began.
  const WhenEnded counted([&] { Count(collection); });
  return _store->FindAndDelete(collection, filter);
}

bool CountedWrites::WriteAll(std::span<const StoreWrite> writes) {
  // Counts per write and not per batch: three writes to one collection add three, even if the
  // batch throws.
  const WhenEnded counted([&] {
    for (const StoreWrite& write : writes) Count(write.collection);
  });
  return _store->WriteAll(writes);
}

}  // namespace morvane
