/*
 * Wraps a DocumentStore so that an outage costs its callers one slow failure instead of many. The
 * overrides hand their calls to Pass, which forwards them while _isDown is false. A
 * StoreUnreachable raises that flag and starts a thread, which probes the inner store and lowers
 * the flag once it answers.
 */
#include "platform/store/fail_fast_store.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace morvane {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenProbes{250};

class FailFastStore final : public DocumentStore {
 public:
  explicit FailFastStore(std::shared_ptr<DocumentStore> inner) : _inner(std::move(inner)) {}

  void ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) override {
    Pass([&] { _inner->ForEach(collection, filter, visit); });
  }
  void ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                       const Damaged& damaged) override {
    Pass([&] { _inner->ForEachReadable(collection, filter, visit, damaged); });
  }
  std::vector<Document> FindIgnoringCase(std::string_view collection, std::string_view element,
                                         std::string_view text) override {
    return Pass([&] { return _inner->FindIgnoringCase(collection, element, text); });
  }
  std::size_t Count(std::string_view collection, const DocumentFilter& filter) override {
    return Pass([&] { return _inner->Count(collection, filter); });
  }
  std::optional<Document> FindAndDelete(std::string_view collection, const DocumentFilter& filter) override {
    return Pass([&] { return _inner->FindAndDelete(collection, filter); });
  }
  bool WriteAll(std::span<const StoreWrite> writes) override {
    return Pass([&] { return _inner->WriteAll(writes); });
  }
  void CreateCollection(std::string_view collection) override {
    Pass([&] { _inner->CreateCollection(collection); });
  }
  void EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                   Uniqueness uniqueness) override {
    Pass([&] { _inner->EnsureIndex(collection, element, letterCase, uniqueness); });
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> Pass(Call call) {
    // Outside the try, so a refused call ends in a plain StoreError, while the call that met the
    // outage rethrows its StoreUnreachable.
    if (_isDown) throw StoreError("The database is still unreachable.");
    try {
      return call();
    } catch (const StoreUnreachable&) {
      // Of several calls failing together, only the one that turns the flag starts a thread.
      // Assigning joins the previous thread, whose last act was to clear the flag.
      const std::scoped_lock lock(_starting);
      if (!_isDown.exchange(true)) _prober = std::jthread([this](const std::stop_token& stop) { AwaitAnswer(stop); });
      throw;
    }
  }

  void AwaitAnswer(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The first probe comes before any pause. Nothing notifies this condition: it is a sleep that
    // a stop request cuts short.
    while (!stop.stop_requested() && !Answers()) {
      std::condition_variable_any().wait_for(lock, stop, kPauseBetweenProbes, [] { return false; });
    }
    _isDown = false;
  }

  // A write that changes nothing, since a database may serve reads while it stalls every write.
  bool Answers() const {
    try {
      _inner->Write(StoreWrite::DeleteOne("Probe", FilterById(ObjectId())));
    } catch (const StoreError& failure) {
      // A refusal is an answer too, so only StoreUnreachable keeps the store down.
      return dynamic_cast<const StoreUnreachable*>(&failure) == nullptr;
    }
    return true;
  }

  std::shared_ptr<DocumentStore> _inner;
  std::atomic<bool> _isDown = false;
  std::mutex _starting;
  // Declared last, so destroyed first: it stops and joins the thread while the members that thread
  // uses still exist.
  std::jthread _prober;
};

}  // namespace

std::shared_ptr<DocumentStore> FailFast(std::shared_ptr<DocumentStore> store) {
  return std::make_shared<FailFastStore>(std::move(store));
}

}  // namespace morvane
