/*
 * Runs a world frame by frame and takes it down in order. Step moves the clocks, runs the fixed,
 * frame and late phases with the scheduler's resumptions among them, and only then frees what was
 * destroyed and changes scenes. Destroyed behaviours are listed first and freed later by
 * CollectDestroyed, after their hooks have run. Step, Shutdown and the destructor make the world
 * current for the calling thread, so code they call can reach it through Current.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>

#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/core/workers.h"
#include "platform/core/world_manager.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

constexpr auto kFixedStepDuration = std::chrono::round<std::chrono::milliseconds>(World::kFixedStep * 1s);
// After a stall the clocks catch up at once, but movement makes up for no more than this.
constexpr std::chrono::nanoseconds kLongestFrame = 340ms;

// Each thread has its own, so worlds on different threads do not disturb each other.
thread_local World* currentWorld = nullptr;
std::atomic<size_t> threadsOfNewWorlds = 1;

}  // namespace

// Scopes nest: each remembers the world that was current before it and puts it back at its end, so
// they must end in reverse order.
WorldScope::WorldScope(World& world) : _previous(std::exchange(currentWorld, &world)) {}

WorldScope::~WorldScope() { currentWorld = _previous; }

World::World(Role role, std::shared_ptr<const Content> content, uint64_t seed)
    : _role(role),
      _content(std::move(content)),
      _random(seed),
      _scheduler(std::make_unique<Scheduler>()),
      _workers(std::make_unique<Workers>(threadsOfNewWorlds.load())) {
  RegisterEngineTypes(*this);
}

World::~World() {
  const Scope scope(*this);
  Shutdown();
  _systems.clear();
  // Shared values go newest first. Each leaves the list before it is destroyed, so its destructor
  // can still look up the older ones but no longer finds itself.
  while (!_shared.empty()) {
    const auto last = std::move(_shared.back());
    _shared.pop_back();
  }
}

void World::SetThreads(size_t threads) {
  // Replacing the workers joins the old helpers, so this must not be called from within one of
  // their items.
  if (threads != _workers->Count()) _workers = std::make_unique<Workers>(threads);
}

void World::SetThreadsOfNewWorlds(size_t threads) { threadsOfNewWorlds = threads; }

World& World::Current() {
  if (!currentWorld) throw std::logic_error("No world is current");
  return *currentWorld;
}

World* World::CurrentOrNone() { return currentWorld; }

void World::Step(double seconds) {
  const Scope scope(*this);
  const auto passed = std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  // After a stall of 2 seconds, the elapsed time grows by 2 seconds but only 340 ms are played.
  const auto played = std::min(passed, kLongestFrame);
  _elapsed += passed;
  ++_frameCount;
  _scheduler->BeginFrame(Time());
  const float frameLength = _deltaTime = std::chrono::duration<float>(played).count();
  // The size is read again on each round, so a system appended by an earlier one still gets its
  // call in this frame.
  for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->BeginFrame(); });

  _deltaTime = kFixedStep;
  // Time too short for a whole step stays in the backlog for later frames. If a step were 20 ms, a
  // frame of 50 ms would run two and carry 10 ms over.
  for (_fixedBacklog += played; _fixedBacklog >= kFixedStepDuration; _fixedBacklog -= kFixedStepDuration) {
    RunPhase(Phase::Fixed, &Behaviour::FixedUpdate);
  }
  // The fixed steps saw their own step length; the later phases get the frame's again.
  _deltaTime = frameLength;
  RunPhase(Phase::Frame, &Behaviour::Update);
  _scheduler->ResumeDue();
  RunPhase(Phase::Late, &Behaviour::LateUpdate);
  _scheduler->ResumeEndOfFrame();

  CollectDestroyed();
  // The request is cleared before it is carried out, so one made during the change is kept for the
  // next frame.
  if (const auto next = std::exchange(_nextScene, std::nullopt)) ReplaceScenes(*next);
  for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->EndFrame(); });
}

void World::RunPhase(Phase phase, void (Behaviour::*step)()) {
  // Starting a behaviour may add others, so the list is taken away before it is walked, and this
  // repeats until no new ones appear. All of them have thus started before the phase's step runs.
  while (!_starting.empty()) {
    for (const Handle<Behaviour>& behaviour : std::exchange(_starting, {})) {
      if (behaviour) behaviour->StartOnce();
    }
  }
  _steps[static_cast<size_t>(phase)].Run(step);
}

void World::Fail(std::string_view reason) {
  Log::Write(LogType::Error, reason);
  _quitting = _failed = true;
}

void World::Shutdown() {
  const Scope scope(*this);
  _quitting = true;
  // Every behaviour hears of the quit before Shutdown begins to destroy the remaining objects.
  for (SceneObject* object : FindAll<SceneObject>()) {
    object->ForEachBehaviour([](Behaviour& behaviour) { Guard([&] { behaviour.OnQuit(); }); });
  }
  CollectDestroyed();
  while (!_objects.empty()) DestroyObjects(true);
}

// Drops the objects, highest serial first, without calling OnQuit or RunDestroyHook itself.
void World::Abandon() {
  const Scope scope(*this);
  _quitting = true;
  while (!_objects.empty()) _objects.extract(std::prev(_objects.end()));
}

void World::CollectDestroyed() {
  std::vector<Handle<Behaviour>> finished;
  // Every hook runs before anything is freed, so a hook may still use whatever is destroyed along with it.
  while (!_doomed.empty()) {
    // A hook may destroy more, which lands in the emptied list and is taken by the next round.
    for (const Handle<Behaviour>& behaviour : std::exchange(_doomed, {})) {
      if (behaviour) behaviour->RunDestroyHook();
      finished.push_back(behaviour);
    }
  }
  for (const Handle<Behaviour>& behaviour : finished) {
    // A handle that has gone empty by now gives null in both casts and is skipped.
    if (auto* object = dynamic_cast<SceneObject*>(behaviour.Get())) {
      _objects.extract(object->_serial);
    } else if (auto* component = dynamic_cast<Component*>(behaviour.Get())) {
      component->Object().Detach(*component);
    }
  }
}

// One at a time and newest first, so that each object's hook finds the older services still working.
void World::DestroyObjects(bool keptOnesToo) {
  const auto found = FindAll<SceneObject>();
  // Held as handles, because the hooks of one object may free another that is still to come in
  // this list.
  for (const Handle<SceneObject>& object : std::vector<Handle<SceneObject>>(found.rbegin(), found.rend())) {
    if (object && (keptOnesToo || !object->_keptAcrossScenes)) object->Destroy();
    CollectDestroyed();
  }
}

// Types are told apart by the address of their key, and the list is searched from its oldest
// entry.
void* World::FindShared(const void* type) const {
  for (const auto& [key, value] : _shared) {
    if (key == type) return value.get();
  }
  return nullptr;
}

HandleSlot& World::TakeSlot() {
  if (_freeSlots.empty()) return _slots.emplace_back();
  HandleSlot& slot = *_freeSlots.back();
  _freeSlots.pop_back();
  return slot;
}

void World::ReturnSlot(HandleSlot& slot) {
  // Raised before the slot can be taken again, so a handle that remembers the old number can be
  // told from one to the next occupant.
  ++slot.generation;
  _freeSlots.push_back(&slot);
}

}  // namespace morvane
