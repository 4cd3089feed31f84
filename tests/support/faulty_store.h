// A store that passes everything on to another until it is told to fail, or to hold its answers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/store/document_store.h"
#include "platform/store/sqlite_store.h"

namespace morvane {

// Give the same one to a second server to restart on the same data.
class FaultyStore final : public DocumentStore {
 public:
  explicit FaultyStore(std::shared_ptr<DocumentStore> inner = OpenMemoryStore()) : _inner(std::move(inner)) {}

  // A batch fails whole, with nothing stored, when `fails` says so of any write in it.
  void FailWritesWhen(std::function<bool(const StoreWrite&)> fails) { _fails = std::move(fails); }
  void FailWrites();
  void FailWritesTo(std::string collection);
  void FailNextWrites(int batches);
  void FailReads() { _failsReads = true; }
  void Recover();

  // From now on every call waits inside the store, on its database thread, until Release: a database that has
  // stopped answering. Recover releases too.
  void Hold();
  // The same for the writes alone, so that two writers can read what neither has written yet.
  void HoldWrites();
  void Release();
  // The calls that wait now.
  size_t HeldCalls() const { return _held; }
  // What a world that uses this store waits for at each step, so that answers come in the step after their request
  // unless they are held. See StoreQueueLimits.
  std::function<size_t()> HeldCount();

  int BatchesWritten() const { return _batchesWritten; }
  int BatchesFailed() const { return _batchesFailed; }

  void ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) override;
  void ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                       const Damaged& damaged) override;
  std::vector<Document> FindIgnoringCase(std::string_view collection, std::string_view element,
                                         std::string_view text) override;
  std::size_t Count(std::string_view collection, const DocumentFilter& filter) override;
  std::optional<Document> FindAndDelete(std::string_view collection, const DocumentFilter& filter) override;
  bool WriteAll(std::span<const StoreWrite> writes) override;
  void CreateCollection(std::string_view collection) override;
  void EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                   Uniqueness uniqueness) override;

 private:
  DocumentStore& Readable();
  DocumentStore& Writable(std::span<const StoreWrite> writes);
  void WaitWhileHeld(bool writes = false);

  std::shared_ptr<DocumentStore> _inner;
  std::function<bool(const StoreWrite&)> _fails;
  std::atomic<bool> _failsReads = false;
  std::atomic<int> _batchesWritten = 0;
  std::atomic<int> _batchesFailed = 0;
  std::mutex _holdMutex;
  std::condition_variable _released;
  bool _holding = false;
  bool _holdingWrites = false;
  std::atomic<size_t> _held = 0;
};

}  // namespace morvane
