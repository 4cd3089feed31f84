// The form in which a routine asks a StoreQueue: it waits, without holding up its world, and goes on in the step in
// which the answer is delivered, with the job's value or its StoreError.
//
//   std::optional<Account> account = co_await StoreCall<std::optional<Account>>(queue, {lane}, patience, job);
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"
#include "platform/store/store_queue.h"

namespace morvane {

template <class T>
class [[nodiscard]] StoreCall {
 public:
  using Job = std::function<T(DocumentStore&)>;

  StoreCall(std::shared_ptr<StoreQueue> queue, std::vector<StoreQueue::Lane> lanes, StoreQueue::Patience patience,
            Job job)
      : _queue(std::move(queue)), _lanes(std::move(lanes)), _patience(patience), _job(std::move(job)) {}

  bool await_ready() const { return false; }

  // Goes on at once, with the refusal, when the queue takes no more.
  bool await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    const double now = running.SuspendAt(frame).GetWorld().Time();
    auto resume = [outcome = _outcome, routine = running.weak_from_this()](std::exception_ptr failure) {
      outcome->failure = failure;
      if (const auto waiting = routine.lock()) waiting->Resume();
    };
    try {
      _queue->Post(std::move(_lanes), now, _patience, Work(), std::move(resume));
    } catch (...) {
      _outcome->failure = std::current_exception();
      return false;
    }
    return true;
  }

  T await_resume() {
    if (_outcome->failure) std::rethrow_exception(_outcome->failure);
    if constexpr (!std::is_void_v<T>) return std::move(*_outcome->value);
  }

 private:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  struct Outcome {
    std::optional<Value> value;
    std::exception_ptr failure;
  };

  StoreQueue::Job Work() {
    return [outcome = _outcome, job = std::move(_job)](DocumentStore& store) {
      if constexpr (std::is_void_v<T>) {
        job(store);
      } else {
        outcome->value.emplace(job(store));
      }
    };
  }

  std::shared_ptr<StoreQueue> _queue;
  std::vector<StoreQueue::Lane> _lanes;
  StoreQueue::Patience _patience;
  Job _job;
  std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

}  // namespace morvane
