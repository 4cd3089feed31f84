// One running game, server or client: its clocks, chance, scenes, objects and services. A process may hold several.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object_types.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/signal.h"
#include "platform/core/step_list.h"

namespace morvane {

class Content;
class NetworkClient;
class NetworkServer;
class Physics;
class Scheduler;
struct TileMap;
class Workers;

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

enum class Role { Server, Client };

// A shared part of the world that works at the edges of each frame.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void BeginFrame() {}
  virtual void EndFrame() {}
};

class World {
 public:
  static constexpr double kFixedStep = 0.02;
  using Scope = WorldScope;

  World(Role role, std::shared_ptr<const Content> content, uint64_t seed = 0);
  World(const World&) = delete;
  ~World();

  // The world whose frame is running, or whose Scope is innermost on this thread.
  static World& Current();
  static World* CurrentOrNone();

  bool IsServer() const { return _role == Role::Server; }
  bool IsClient() const { return _role == Role::Client; }
  void SetRole(Role role) { _role = role; }

  // One frame: receive, starts, fixed steps, frame steps, due routines, late steps, destruction, scene change, send.
  void Step(double seconds);

  // Seconds since the world was made.
  double Time() const { return std::chrono::duration<double>(_elapsed).count(); }
  // The length of this frame; during a fixed step, of that step.
  float DeltaTime() const { return _deltaTime; }
  uint64_t FrameCount() const { return _frameCount; }
  // The server's Time; a client estimates it.
  double NetworkTime() const { return Time() + _networkTimeOffset; }
  void SetNetworkTime(double now) { _networkTimeOffset = now - Time(); }
  UtcTime UtcNow() const { return _utcAtStart + std::chrono::floor<std::chrono::milliseconds>(_elapsed); }
  void SetUtcNow(UtcTime now) { _utcAtStart += now - UtcNow(); }
  // Frames a second; 0 lets the fixed step pace the loop.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

  Random& GetRandom() { return _random; }
  const Content& GetContent() const { return *_content; }
  ObjectTypes& Types() { return _types; }
  Physics& GetPhysics();
  NetworkServer& Server();
  NetworkClient& Client();
  Scheduler& Routines() { return *_scheduler; }
  // The threads that the engine's parallel phases share; the game's rules never run on them. One unless set.
  Workers& GetWorkers() { return *_workers; }
  void SetThreads(size_t threads);
  // What the worlds made from now on begin with, for a program of many worlds such as the tests.
  static void SetThreadsOfNewWorlds(size_t threads);

  // The world's one T (a registry, the settings), made on first use from the world or from nothing.
  // It outlives every object.
  template <class T>
  T& Shared() {
    if (void* found = FindShared(&kTypeKey<T>)) return *static_cast<T*>(found);
    std::shared_ptr<T> made;
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, World&>) {
      made = std::make_shared<T>(*this);
    } else {
      made = std::make_shared<T>();
    }
    if constexpr (std::is_base_of_v<WorldSystem, T>) _systems.push_back(made.get());
    _shared.emplace_back(&kTypeKey<T>, made);
    return *made;
  }

  // Makes and wakes an object that has no template.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    const Scope scope(*this);
    return static_cast<T&>(Admit(std::unique_ptr<SceneObject>(new T(std::forward<Args>(args)...)), {}, {}));
  }

  // Makes an object from a template; `prepare` sets its fields before it wakes.
  template <class T = SceneObject>
  T& Instantiate(std::string_view name, Vec2 position = {0, 0},
                 std::type_identity_t<std::function<void(T&)>> prepare = {}) {
    return dynamic_cast<T&>(InstantiateObject(name, position, [&](SceneObject& object) {
      T* typed = dynamic_cast<T*>(&object);
      if (!typed) object.Values().Fail("is not of the type that is needed");
      if (prepare) prepare(*typed);
    }));
  }

  // These walk every object, in the order made: for setting up, not for every frame.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& [serial, object] : _objects) {
      if (T* typed = dynamic_cast<T*>(object.get()); typed && !object->IsDestroyed()) found.push_back(typed);
    }
    return found;
  }
  template <class T>
  T* Find() const {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }
  SceneObject* FindByName(std::string_view name) const;

  // At the end of the frame, replaces every loaded scene by this one. A bad scene makes the world Fail.
  void LoadScene(std::string name) { _nextScene = std::move(name); }
  // Adds the scene at once. A bad scene is a ContentError.
  void LoadSceneAdditive(const std::string& name);
  // The scene that was loaded first, or the empty text.
  std::string ActiveSceneName() const { return _scenes.empty() ? "" : _scenes.front(); }
  bool IsSceneLoaded(std::string_view name) const;
  const std::vector<std::shared_ptr<const TileMap>>& Maps() const { return _maps; }

  // Asks the main loop to end after this frame.
  void Quit() { _quitting = true; }
  // The same with an error line and a failing exit code.
  void Fail(std::string_view reason);
  bool IsQuitting() const { return _quitting; }
  bool HasFailed() const { return _failed; }
  // Runs every OnQuit, then destroys every object, newest first. The destructor does it at the latest.
  void Shutdown();
  // Drops every object without running a hook, as a crash would.
  void Abandon();
  // Finishes the destructions asked for. Only for the engine, between the calls of objects.
  void CollectDestroyed();

  // How many behaviours take this step now.
  size_t SteppingCount(Phase phase) const { return _steps[static_cast<size_t>(phase)].Size(); }

  Signal<> MapsChanged;
  Signal<const std::string&> SceneLoaded;

 private:
  friend class Behaviour;
  using Prepare = std::function<void(SceneObject&)>;

  void* FindShared(const void* type) const;
  HandleSlot& TakeSlot();
  void ReturnSlot(HandleSlot& slot);
  std::unique_ptr<SceneObject> Make(const Properties& values);
  SceneObject& InstantiateObject(std::string_view name, Vec2 position, const Prepare& prepare);
  SceneObject& Enrol(std::unique_ptr<SceneObject> object, const Properties& values, const Prepare& prepare);
  SceneObject& Admit(std::unique_ptr<SceneObject> object, const Properties& values, const Prepare& prepare);
  SceneObject* Place(const Properties& ownValues);
  void ReplaceScenes(const std::string& name);
  void DestroyObjects(bool keptOnesToo);
  void RunPhase(Phase phase, void (Behaviour::*step)());

  Role _role;
  std::shared_ptr<const Content> _content;
  Random _random;
  ObjectTypes _types;

  std::chrono::nanoseconds _elapsed{0}, _fixedBacklog{0};
  UtcTime _utcAtStart{};
  double _networkTimeOffset = 0;
  float _deltaTime = kFixedStep;
  uint64_t _frameCount = 0;
  int _targetFrameRate = 0;
  bool _quitting = false, _failed = false;

  std::deque<HandleSlot> _slots;
  std::vector<HandleSlot*> _freeSlots;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<Workers> _workers;
  StepList _steps[3]{StepList(Phase::Fixed), StepList(Phase::Frame), StepList(Phase::Late)};
  std::vector<Handle<Behaviour>> _starting, _doomed;
  std::map<uint64_t, std::unique_ptr<SceneObject>> _objects;
  uint64_t _nextSerial = 1;

  std::vector<std::pair<const void*, std::shared_ptr<void>>> _shared;
  std::vector<WorldSystem*> _systems;

  std::vector<std::string> _scenes;
  std::optional<std::string> _nextScene;
  std::vector<std::shared_ptr<const TileMap>> _maps;
};

}  // namespace morvane
