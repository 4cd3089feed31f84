// The base of everything the world drives: a life cycle, the three steps of a frame, and routines that end with it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <source_location>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace morvane {

class World;

enum class Phase : uint8_t { Fixed, Frame, Late };

class Behaviour {
 public:
  Behaviour(const Behaviour&) = delete;
  virtual ~Behaviour();

  World& GetWorld() const { return _world; }
  const HandleSlot& Slot() const { return _slot; }

  // Awake, on an active object, and not destroyed.
  bool IsActive() const { return _enabled; }
  bool IsDestroyed() const { return _destroyed; }
  // Stops the behaviour now. OnDestroy runs at the end of the frame, and only then do handles read as absent.
  virtual void Destroy();

  // Runs the routine up to its first wait. It ends when this is deactivated or destroyed; an inactive one starts none.
  RoutineHandle StartRoutine(Routine routine);
  // Acts inside the call when the delay is 0 or less.
  RoutineHandle After(double delay, std::function<void()> action);
  RoutineHandle Repeat(double firstDelay, double period, std::function<void()> action);
  void StopAllRoutines();

  // A behaviour takes every step it overrides. One that has nothing to do switches the step off and costs nothing.
  void SetStepping(Phase phase, bool on);

  // The guards of operations that only one role may run, `if (!ServerOnly()) return;`. The other role is warned.
  bool ServerOnly(std::source_location caller = std::source_location::current()) const;
  bool ClientOnly(std::source_location caller = std::source_location::current()) const;

 protected:
  // Joins the current world; see World::Create and Attach.
  Behaviour();

  // Inside creation, after the template's and the creator's values are set; an object wakes before its components.
  virtual void Awake() {}
  // Once, before the first step.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // These three defaults switch their step off, so an override does not call them.
  virtual void FixedUpdate() { SetStepping(Phase::Fixed, false); }
  virtual void Update() { SetStepping(Phase::Frame, false); }
  virtual void LateUpdate() { SetStepping(Phase::Late, false); }
  // The program is about to end; everything is still there, and is destroyed afterwards.
  virtual void OnQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class RunningRoutine;
  friend class SceneObject;
  friend class StepList;
  friend class World;

  static constexpr size_t kPhaseCount = 3;
  static constexpr size_t kUnlisted = SIZE_MAX;

  void Wake();
  void SetEnabled(bool enabled);
  void StartOnce();
  void RunDestroyHook();
  void Relist(Phase phase);

  World& _world;
  HandleSlot& _slot;
  std::vector<std::shared_ptr<RunningRoutine>> _routines;
  std::array<size_t, kPhaseCount> _stepPlace{kUnlisted, kUnlisted, kUnlisted};
  std::array<bool, kPhaseCount> _stepping{true, true, true};
  bool _awake = false, _started = false, _enabled = false, _destroyed = false, _destroyHookRun = false;
};

}  // namespace morvane
