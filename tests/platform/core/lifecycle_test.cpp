/*
 * Checks how a TestWorld drives its objects: the order of their lifecycle hooks, how signals reach
 * handlers, and how singletons, object pools and the two roles settle once content is loaded. The
 * tests create objects or overlay JSON content, advance the world with Step or Run, and compare
 * what was recorded. Objects write to traces they hold by reference and still do so while the
 * world is torn down, so a trace is declared before its world.
 */
#include <gmock/gmock.h>

#include "platform/core/list_with_callback.h"
#include "platform/core/object_pooler.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Update writes its entry before it runs onUpdate, so a callback that throws or destroys the
// object still leaves "update" in the trace.
class Traced : public SceneObject {
 public:
  explicit Traced(Trace& trace) : _trace(trace) {}
  std::function<void()> onUpdate;

 private:
  void Awake() override { _trace.push_back("awake"); }
  void Start() override { _trace.push_back("start"); }
  void FixedUpdate() override { _trace.push_back("fixed"); }
  void Update() override {
    _trace.push_back("update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { _trace.push_back("late"); }
  void OnQuit() override { _trace.push_back("quit"); }
  void OnDestroy() override { _trace.push_back("destroy"); }

  Trace& _trace;
};

TEST(Lifecycle, AnObjectWakesAtOnceStartsBeforeItsFirstStepAndIsToldOfTheQuit) {
  Trace trace;
  {
    TestWorld world;
    world.Create<Traced>(trace);
    EXPECT_THAT(trace, ElementsAre("awake"));
    // Two and a half fixed steps in one frame give two FixedUpdate calls, but a single Update and
    // LateUpdate.
    world.Step(2.5 * World::kFixedStep);
  }
  EXPECT_THAT(trace, ElementsAre("awake", "start", "fixed", "fixed", "update", "late", "quit", "destroy"));
}

TEST(Lifecycle, AnObjectThatDiesInsideItsOwnStepIsDestroyedOnceAtTheEndOfTheFrame) {
  Trace trace;
  TestWorld world;
  Traced& object = world.Create<Traced>(trace);
  const Handle<Traced> handle = object;
  object.onUpdate = [&] {
    object.Destroy();
    // The second call must add nothing: "destroy" appears once. The object stays reachable through
    // its handle until the frame ends, but gets no LateUpdate, hence no "late".
    object.Destroy();
    EXPECT_TRUE(handle);
  };
  world.Run(0.1);
  EXPECT_THAT(trace, ElementsAre("awake", "start", "fixed", "update", "destroy"));

  world.Create<SceneObject>();
  EXPECT_FALSE(handle) << "a reused slot must not revive an old handle";
}

TEST(Lifecycle, AFailingStepEndsOnlyItselfAndIdleObjectsTakeNoSteps) {
  Trace failing, healthy;
  const LogCapture log;
  TestWorld world;
  world.Create<Traced>(failing).onUpdate = [] { throw std::runtime_error("broken step"); };
  world.Create<Traced>(healthy);
  world.Create<SceneObject>();
  // Two frames of 0.02 s, so the exception is logged twice. Equal traces show that the failing
  // object still gets its LateUpdate in the same frame and its Update in the next.
  world.Run(0.04);
  EXPECT_EQ(log.Count("broken step"), 2);
  EXPECT_EQ(failing, healthy);
  EXPECT_EQ(world.SteppingCount(Phase::Frame), 2u);
}

TEST(Signals, HandlersRunInOrderEndWithTheirOwnersAndMayChangeTheList) {
  TestWorld world;
  SceneObject &first = world.Create<SceneObject>(), &second = world.Create<SceneObject>();
  Signal<int> signal;
  std::vector<int> heard;
  Subscription third;
  signal.Connect(first, [&](int value) { heard.push_back(value); });
  // A handler may leave out the argument. During Emit(1) this one disconnects the third before its
  // turn, so no 0 is heard, and the handler it adds waits for the next Emit, so no -1 is heard.
  // Emit(2) adds another that is silent in its turn, while the one added earlier gives -2.
  signal.Connect(second, [&] {
    third.Disconnect();
    signal.Connect(second, [&](int value) { heard.push_back(-value); });
  });
  third = signal.Connect([&] { heard.push_back(0); });

  signal.Emit(1);
  first.Destroy();
  world.Run(0.02);
  signal.Emit(2);
  EXPECT_THAT(heard, ElementsAre(1, -2));

  // What an owner hands out connects, and only the owner raises.
  Signal<int> owned;
  // What Connect returns is dropped here and the handler still hears the 3, so a connection does
  // not depend on keeping it.
  owned.Hook().Connect([&](int value) { heard.push_back(value * 10); });
  owned.Emit(3);
  EXPECT_THAT(heard, ElementsAre(1, -2, 30));
}

// As a concept, this turns an Emit that is missing or out of reach into false instead of a compile
// error, which lets the assertions below state who cannot raise a signal.
template <class Event>
concept Raisable = requires(Event& event) {
  event.Emit(4);
};
static_assert(Raisable<Signal<int>> && !Raisable<SignalHook<int>>);

// A signal that stands in its owner's class for all to connect to is raised by the owner alone.
class Purse {
 public:
  OwnedSignal<Purse, int> CoinsChanged;
  // Sends the new total rather than the amount added: 3 and then 4 are heard as 3 and 7.
  void Add(int coins) { CoinsChanged.Emit(_coins += coins); }

 private:
  int _coins = 0;
};
static_assert(!Raisable<OwnedSignal<Purse, int>>);

TEST(Signals, AnOwnedSignalIsHeardByAllAndRaisedByItsOwner) {
  Purse purse;
  std::vector<int> heard;
  purse.CoinsChanged.Connect([&](int coins) { heard.push_back(coins); });
  purse.Add(3);
  purse.Add(4);
  EXPECT_THAT(heard, ElementsAre(3, 7));
}

TEST(Signals, AListAnnouncesOnlyAddWithCallbackAndAHandlersFailureReachesTheCaller) {
  ListWithCallback<int> list;
  std::vector<int> last;
  list.Callback.Connect([&] { last.push_back(list.back()); });
  list.push_back(1);
  list.AddWithCallback(2);
  // Handlers run in the order they were connected, after the value is in the list, so the first
  // records 3 before this one throws. The caller sees the exception although the 3 was added.
  list.Callback.Connect([] { throw std::runtime_error("refused"); });
  EXPECT_THROW(list.AddWithCallback(3), std::runtime_error);
  EXPECT_THAT(last, ElementsAre(2, 3));
}

class Service : public SingletonBehaviour<Service> {
  void AwakeSingleton() override {
    if (Values().Get("broken", false)) throw std::runtime_error("no database");
  }
};

TEST(Singletons, TheFirstInstanceHoldsUntilItIsGoneAndAFailedWakeIsNeverFullyLoaded) {
  const LogCapture log;
  TestWorld world;
  world.Types().Register<Service>("Service");
  world.content->Overlay("scenes/Twice.json", R"({"objects": [{"type": "Service", "name": "first"},
    {"type": "Service"}, {"type": "SceneObject", "name": "after"}]})");
  world.content->Overlay("scenes/Broken.json", R"({"objects": [{"type": "Service", "broken": true}]})");

  world.LoadSceneAdditive("Twice");
  EXPECT_EQ(Service::Singleton()->Name(), "first");
  EXPECT_TRUE(Service::Singleton()->isFullyLoaded);
  EXPECT_EQ(log.Count("An instance of this singleton already exists."), 1);
  EXPECT_EQ(world.FindAll<Service>().size(), 1u);
  EXPECT_TRUE(world.FindByName("after")->IsActive());

  // Unlike the additive load, this replaces the earlier scene, so "after" goes and the new Service
  // can become the singleton. Its wake throws, yet it keeps that place with isFullyLoaded false,
  // so finding an instance does not mean that it is ready.
  world.LoadScene("Broken");
  world.Run(0.02);
  ASSERT_TRUE(Service::Singleton());
  EXPECT_FALSE(Service::Singleton()->isFullyLoaded);
  EXPECT_FALSE(world.FindByName("after"));
}

TEST(ObjectPool, HandsOutInactiveCopiesAndGrowsOnlyWhereAllowed) {
  TestWorld world;
  world.content->Overlay("templates/pool.json", R"({
    "Fixed": {"type": "SceneObject", "tag": "Scarce"}, "Growing": {"type": "SceneObject", "tag": "Plenty"},
    "Pool": {"type": "ObjectPooler", "itemsToPool": [{"objectToPool": "Fixed", "amountToPool": 1},
                                                     {"objectToPool": "Growing", "shouldExpand": true}]}})");
  auto& pool = world.Instantiate<ObjectPooler>("Pool");
  world.Run(0.02);

  SceneObject* only = pool.GetPooledObject("Scarce");
  // The pool leaves activation to the caller, and an active copy counts as taken. With its single
  // copy in use "Scarce" yields null; deactivating the copy is what returns it.
  only->SetActive(true);
  EXPECT_FALSE(pool.GetPooledObject("Scarce"));
  only->SetActive(false);
  EXPECT_EQ(pool.GetPooledObjectByname("Fixed"), only);

  // Each copy is activated before the next request, or the same inactive one could be handed out
  // again. Three growing copies and the fixed one make 4.
  for (int i = 0; i < 3; ++i) pool.GetPooledObject("Plenty")->SetActive(true);
  EXPECT_EQ(pool.pooledObjects.size(), 4u);
}

TEST(WorldSetUp, EachRoleKeepsOnlyWhatItNeeds) {
  for (const Role role : {Role::Server, Role::Client}) {
    TestWorld world(role);
    world.content->Overlay("templates/pool.json", R"({"Pool": {"type": "ObjectPooler"}})");
    world.content->Overlay("scenes/Field.json", R"({"objects": [
      {"type": "WorldManager", "objectPooler": "Pool", "clientObjectsToDestroy": ["rules"]},
      {"type": "SceneObject", "name": "camera", "tag": "MainCamera"}, {"type": "SceneObject", "name": "rules"},
      {"type": "SceneObject", "name": "lamp", "destroyWhenServer": true},
      {"type": "SceneObject", "name": "spawner", "only": "server"}]})");
    world.LoadSceneAdditive("Field");
    world.Run(0.02);

    Trace names;
    for (const SceneObject* object : world.FindAll<SceneObject>()) names.push_back(object->Name());
    // The server drops the main camera and the lamp and makes no pool; the client drops "rules"
    // and does not get the server's spawner. The pool comes last because it is made after the
    // scene's own objects.
    EXPECT_EQ(names, world.IsServer() ? Trace({"WorldManager", "rules", "spawner"})
                                      : Trace({"WorldManager", "camera", "lamp", "Pool"}));
  }
}

}  // namespace
}  // namespace morvane
