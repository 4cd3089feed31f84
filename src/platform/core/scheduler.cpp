#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace morvane {
namespace {

// 0.1f is a hair more than five steps of 0.02 s and must not wait for a sixth.
constexpr double kRoundingAllowance = 1e-6;

void Resume(const std::weak_ptr<RunningRoutine>& waiting) {
  if (const auto routine = waiting.lock()) routine->Resume();
}

}  // namespace

RunningRoutine::RunningRoutine(Behaviour& owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)), _next(_routine._frame) {
  _next.promise().running = this;
}

// The caller holds a reference, so a routine that is stopped from inside keeps its frame until it waits again.
void RunningRoutine::Resume() {
  if (_stopped) return;
  _next.resume();
  if (!_routine._frame.done()) return;
  Stop();
  Guard([&] { _routine.await_resume(); });
}

void RunningRoutine::Stop() {
  if (std::exchange(_stopped, true)) return;
  std::erase_if(_owner._routines, [&](const auto& routine) { return routine.get() == this; });
}

Behaviour& RunningRoutine::SuspendAt(Routine::Frame frame) {
  _next = frame;
  return _owner;
}

void Scheduler::WaitFor(double seconds, std::weak_ptr<RunningRoutine> routine) {
  _waits.push({_now + std::max(seconds - kRoundingAllowance, 0.0), _nextOrder++, std::move(routine)});
}

void Scheduler::BeginFrame(double now) {
  _now = now;
  _firstOrderOfFrame = _nextOrder;
}

void Scheduler::ResumeDue() {
  while (!_waits.empty() && _waits.top().deadline <= _now && _waits.top().order < _firstOrderOfFrame) {
    const auto routine = _waits.top().routine;
    _waits.pop();
    Resume(routine);
  }
}

void Scheduler::ResumeEndOfFrame() {
  for (const auto& routine : std::exchange(_endOfFrame, {})) Resume(routine);
}

void Seconds::await_suspend(Routine::Frame frame) const {
  RunningRoutine& running = *frame.promise().running;
  running.SuspendAt(frame).GetWorld().Routines().WaitFor(_seconds, running.weak_from_this());
}

void NextFrame::await_suspend(Routine::Frame frame) const { Seconds(0).await_suspend(frame); }

void EndOfFrame::await_suspend(Routine::Frame frame) const {
  RunningRoutine& running = *frame.promise().running;
  running.SuspendAt(frame).GetWorld().Routines().WaitForEndOfFrame(running.weak_from_this());
}

bool RoutineHandle::IsRunning() const {
  const auto running = _running.lock();
  return running && !running->IsStopped();
}

void RoutineHandle::Stop() {
  if (const auto running = _running.lock()) running->Stop();
}

}  // namespace morvane
