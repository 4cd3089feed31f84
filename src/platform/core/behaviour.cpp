/*
 * Moves a behaviour through its life, with _enabled, _started and _stepping deciding whether the
 * world's step lists hold it. Waking comes first, since SetEnabled refuses one that has not woken.
 * The first enabling queues it for StartOnce, and only after Start does it enter the step lists.
 * Disabling stops its routines and takes it out of the lists; Destroy disables it and queues it in
 * the world's doomed list.
 */
#include "platform/core/behaviour.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/core/world.h"

namespace morvane {
namespace {

Routine ActAfter(double delay, std::function<void()> action) {
  co_await Seconds(delay);
  action();
}

Routine ActRepeatedly(double firstDelay, double period, std::function<void()> action) {
  co_await Seconds(firstDelay);
  for (;;) {
    // The guard logs a failed round and lets the routine go on to the next one.
    Guard(action);
    if (period > 0) {
      co_await Seconds(period);
    } else {
      co_await NextFrame();
    }
  }
}

}  // namespace

Behaviour::Behaviour() : _world(World::Current()), _slot(_world.TakeSlot()) {}

Behaviour::~Behaviour() {
  // With _enabled false, Relist takes it off each step list before the slot goes back. OnDisable
  // is not called here.
  _enabled = false;
  for (const Phase phase : {Phase::Fixed, Phase::Frame, Phase::Late}) Relist(phase);
  StopAllRoutines();
  _world.ReturnSlot(_slot);
}

void Behaviour::Destroy() {
  if (std::exchange(_destroyed, true)) return;
  SetEnabled(false);
  _world._doomed.emplace_back(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!_enabled) return {};
  const World::Scope scope(_world);
  const auto running = std::make_shared<RunningRoutine>(*this, std::move(routine));
  _routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

RoutineHandle Behaviour::After(double delay, std::function<void()> action) {
  if (delay > 0) return StartRoutine(ActAfter(delay, std::move(action)));
  action();
  return {};
}

RoutineHandle Behaviour::Repeat(double firstDelay, double period, std::function<void()> action) {
  return StartRoutine(ActRepeatedly(firstDelay, period, std::move(action)));
}

void Behaviour::StopAllRoutines() {
  for (const auto& routine : std::exchange(_routines, {})) routine->Stop();
}

void Behaviour::SetStepping(Phase phase, bool on) {
  _stepping[static_cast<size_t>(phase)] = on;
  Relist(phase);
}

bool Behaviour::ServerOnly(std::source_location caller) const {
  if (_world.IsServer()) return true;
  Log::Warning("[Server] function '{}' called when server was not active", caller.function_name());
  return false;
}

bool Behaviour::ClientOnly(std::source_location caller) const {
  if (_world.IsClient()) return true;
  Log::Warning("[Client] function '{}' called when client was not active", caller.function_name());
  return false;
}

// Counts as active while it wakes, so that Awake can start routines.
void Behaviour::Wake() {
  if (_destroyed || std::exchange(_awake, true)) return;
  _enabled = true;
  Guard([&] { Awake(); });
  _enabled = false;
}

void Behaviour::SetEnabled(bool enabled) {
  enabled = enabled && _awake && !_destroyed;
  // Runs before the early return because Wake leaves _enabled false: routines begun in Awake would
  // otherwise survive a first SetEnabled(false).
  if (!enabled) StopAllRoutines();
  if (std::exchange(_enabled, enabled) == enabled) return;
  for (const Phase phase : {Phase::Fixed, Phase::Frame, Phase::Late}) Relist(phase);
  if (enabled && !_started) _world._starting.emplace_back(*this);
  Guard([&] { enabled ? OnEnable() : OnDisable(); });
}

void Behaviour::StartOnce() {
  // One that was disabled while queued stays unstarted, so the next enabling queues it again.
  if (!_enabled || std::exchange(_started, true)) return;
  Guard([&] { Start(); });
  for (const Phase phase : {Phase::Fixed, Phase::Frame, Phase::Late}) Relist(phase);
}

void Behaviour::RunDestroyHook() {
  if (_awake && !std::exchange(_destroyHookRun, true)) Guard([&] { OnDestroy(); });
}

void Behaviour::Relist(Phase phase) {
  const auto index = static_cast<size_t>(phase);
  _world._steps[index].Set(*this, _enabled && _started && _stepping[index]);
}

}  // namespace morvane
