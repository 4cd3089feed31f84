// Routines: coroutines of the main loop, owned by the behaviour that starts them.
//
//   Routine Door::CloseLater() { co_await Seconds(3); Close(); }
//   StartRoutine(CloseLater());
//
// A routine outlives the call that started it, so it takes its arguments by value and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace morvane {

class RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // Awaiting a routine runs it to its end as a part of the awaiting one.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    _frame.promise().running = caller.promise().running;
    _frame.promise().caller = caller;
    return _frame;
  }
  void await_resume() const {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Goes on in the first later frame by which the time has passed; at once when it is 0 or less.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : _seconds(seconds) {}
  bool await_ready() const { return !(_seconds > 0); }
  void await_suspend(Routine::Frame frame) const;

 private:
  double _seconds;
};

struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

// Goes on after this frame's late step, or after the next frame's when that has been run already.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

// Lets the starter of a routine ask after it and stop it. Dropping the handle does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

  bool IsRunning() const;
  // A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> _running;
};

}  // namespace morvane
