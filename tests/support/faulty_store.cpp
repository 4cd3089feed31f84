/*
 * Stands between a world and a real store, and decides for each call whether it waits, fails or
 * goes through. Reads pass through Readable and writes through Writable; both wait first and test
 * for failure afterwards. The hold flags are guarded by a mutex, and one condition variable serves
 * both the held calls and the Release that waits for them.
 */
#include "support/faulty_store.h"

#include <algorithm>

#include "platform/core/world.h"

namespace morvane {

void FaultyStore::FailWrites() {
  FailWritesWhen([](const StoreWrite&) { return true; });
}

void FaultyStore::FailWritesTo(std::string collection) {
  FailWritesWhen([collection](const StoreWrite& write) { return write.collection == collection; });
}

void FaultyStore::FailNextWrites(int batches) {
  // The limit is fixed now: with 3 batches failed so far and 2 asked for, it is 5, so the next two
  // fail and later ones pass, though the condition stays in place.
  FailWritesWhen([this, last = _batchesFailed + batches](const StoreWrite&) { return _batchesFailed < last; });
}

void FaultyStore::Recover() {
  // Failures are lifted before the release, because a held call tests for them only once it is let
  // go.
  _fails = nullptr;
  _failsReads = false;
  Release();
}

void FaultyStore::Hold() {
  const std::scoped_lock lock(_holdMutex);
  _holding = true;
}

void FaultyStore::HoldWrites() {
  const std::scoped_lock lock(_holdMutex);
  _holdingWrites = true;
}

// Returns once every held call is on its way again, so that the world's next step waits for their answers.
void FaultyStore::Release() {
  std::unique_lock lock(_holdMutex);
  _holding = _holdingWrites = false;
  _released.notify_all();
  // Waiting gives up the mutex, which the held calls need in order to wake and count themselves
  // out.
  _released.wait(lock, [&] { return _held == 0; });
}

std::function<size_t()> FaultyStore::HeldCount() {
  // The function refers to this store, which must outlive it.
  return [this] { return HeldCalls(); };
}

// A world that called while the store holds would wait with every player in it, so that is refused.
void FaultyStore::WaitWhileHeld(bool writes) {
  std::unique_lock lock(_holdMutex);
  const auto holds = [&] { return _holding || (writes && _holdingWrites); };
  if (!holds()) return;
  if (World::CurrentOrNone()) throw StoreError("A world's own thread called a database that does not answer.");
  ++_held;
  // A read ignores a hold on writes alone, so it depends on the caller's kind as well as on the
  // flags.
  _released.wait(lock, [&] { return !holds(); });
  --_held;
  // Wakes Release, which waits for the count to reach zero.
  _released.notify_all();
}

void FaultyStore::ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) {
  Readable().ForEach(collection, filter, visit);
}

void FaultyStore::ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                                  const Damaged& damaged) {
  Readable().ForEachReadable(collection, filter, visit, damaged);
}

std::vector<Document> FaultyStore::FindIgnoringCase(std::string_view collection, std::string_view element,
                                                    std::string_view text) {
  return Readable().FindIgnoringCase(collection, element, text);
}

std::size_t FaultyStore::Count(std::string_view collection, const DocumentFilter& filter) {
  return Readable().Count(collection, filter);
}

std::optional<Document> FaultyStore::FindAndDelete(std::string_view collection, const DocumentFilter& filter) {
  // Deleting is presented as a write, so that the failure conditions can judge it by its
  // collection and it counts as a batch of one.
  const StoreWrite claim = StoreWrite::Claim(collection, filter);
  return Writable({&claim, 1}).FindAndDelete(collection, filter);
}

bool FaultyStore::WriteAll(std::span<const StoreWrite> writes) { return Writable(writes).WriteAll(writes); }

// Goes straight to the inner store, as EnsureIndex does: neither is held, failed or counted.
void FaultyStore::CreateCollection(std::string_view collection) { _inner->CreateCollection(collection); }

void FaultyStore::EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                              Uniqueness uniqueness) {
  _inner->EnsureIndex(collection, element, letterCase, uniqueness);
}

DocumentStore& FaultyStore::Readable() {
  WaitWhileHeld();
  if (_failsReads) throw StoreError("The read failed on purpose.");
  return *_inner;
}

DocumentStore& FaultyStore::Writable(std::span<const StoreWrite> writes) {
  WaitWhileHeld(true);
  // An empty batch never fails here, since no write in it can meet the condition.
  if (_fails && std::ranges::any_of(writes, std::ref(_fails))) {
    ++_batchesFailed;
    throw StoreError("The write failed on purpose.");
  }
  ++_batchesWritten;
  return *_inner;
}

}  // namespace morvane
