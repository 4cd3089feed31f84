/*
 * Gathers writes, claims first, and hands the list to the database client in one call.
 */
#include "database/write_batch.h"

#include <algorithm>

#include "database/mongo_db_data_context.h"

namespace morvane {

WriteBatch& WriteBatch::Add(StoreWrite write) {
  const auto isClaim = [](const StoreWrite& other) { return other.IsClaim(); };
  // A claim goes behind earlier claims but ahead of the first other write, so both groups keep
  // their order.
  const auto place = write.IsClaim() ? std::ranges::find_if_not(_writes, isClaim) : _writes.end();
  _writes.insert(place, std::move(write));
  return *this;
}

bool WriteBatch::TryCommit() const { return MongoDbDataContext::DbClient()->WriteAll(_writes); }

void WriteBatch::Commit() const {
  if (!TryCommit()) throw StoreError("A claimed document is no longer stored.");
}

}  // namespace morvane
