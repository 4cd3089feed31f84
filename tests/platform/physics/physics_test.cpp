#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/path/path_finder.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::ElementsAre;

constexpr float kBody = 0.3f;

// The lower left corner is (0, 0). A wall stands at x 4 to 5, y 1 to 4; the cell at (8, 1) is sealed off.
class Space : public testing::Test {
 protected:
  Space() {
    world.LoadWalls({"##########",  //
                     "#        #",  //
                     "#   #    #",  //
                     "#   #  ###",  //
                     "#   #  # #",  //
                     "##########"},
                    0, 6);
  }

  Collider& Place(Vec2 position, Shape shape, Layer layer = Layer::TargetCollider) {
    SceneObject& object = world.Create<SceneObject>();
    object.SetPosition(position);
    return Attach<Collider>(object, layer, shape);
  }

  std::optional<std::vector<Vec2>> PathFrom(Vec2 from, Vec2 to) {
    const auto request = world.Shared<PathFinder>().Request(from, to);
    EXPECT_FALSE(request->complete);
    world.Run(0.1);
    EXPECT_TRUE(request->complete);
    return request->waypoints;
  }

  TestWorld world;
  Physics& physics = world.GetPhysics();
};

TEST_F(Space, LinesAreBlockedByWallsAndByDoorsWhileTheyStand) {
  EXPECT_FALSE(physics.IsLineClear({2, 2}, {6, 2}));
  EXPECT_FALSE(physics.IsLineClear({4.5, 2}, {4.5, 2})) << "it starts inside a wall";
  EXPECT_FALSE(physics.IsLineClear({2, 2}, {NAN, 2}));
  EXPECT_TRUE(physics.IsLineClear({2, 4.5}, {8, 4.5}));

  Collider& door = Place({4.5, 4.5}, Shape::Box({1, 1}), Layer::MoveBlock);
  EXPECT_FALSE(physics.IsLineClear({2, 4.5}, {8, 4.5}));
  door.Object().SetActive(false);
  EXPECT_TRUE(physics.IsLineClear({2, 4.5}, {8, 4.5}));
}

TEST_F(Space, QueriesMeetShapesInAFixedOrder) {
  Collider &far = Place({8, 4.5}, Shape::Box({1, 1})), &near = Place({20, 20}, Shape::Circle(0.5));
  near.Object().SetPosition({3, 4.5});
  near.Object().SetTag("Near");

  const auto hits = physics.CastSegment({1, 4.5}, {9, 4.5}, Layer::TargetCollider);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_FLOAT_EQ(hits[1].point.x, 7.5f);
  EXPECT_THAT(physics.OverlapCircle({5.5, 4.5}, 2.1f, Layer::TargetCollider), ElementsAre(&far, &near));
  EXPECT_THAT(physics.OverlapCircle({5.5, 4.5}, 1.9f, Layer::TargetCollider), ElementsAre());
  EXPECT_THAT(physics.OverlapBox({3, 2}, {5, 0.2}, 90, Layer::TargetCollider), ElementsAre(&near));
  EXPECT_THAT(physics.OverlapCircleByTag({5, 5}, 9, "Near"), ElementsAre(&near.Object()));
}

TEST_F(Space, ABodyStopsAtWallsSlidesAlongThemAndIsPushedOutOfThem) {
  EXPECT_NEAR(physics.Walk({2, 2}, {30, 0}, kBody).x, 4 - kBody, 0.01);
  const Vec2 slid = physics.Walk({3.5, 1.5}, {1, 1}, kBody);
  EXPECT_NEAR(slid.x, 4 - kBody, 0.01);
  EXPECT_NEAR(slid.y, 2.5, 0.01);

  const Vec2 freed = physics.PushOut({4.8, 2.5}, kBody);
  EXPECT_FALSE(physics.IsBlocked(freed, kBody));
  EXPECT_GT(freed.x, 5);
}

TEST(Posts, ABodyPressedAgainstSomethingSmallGoesRoundItAndAWideWallStillStopsIt) {
  TestWorld world;
  // A post at x 3 to 4, y 2 to 3; a wall of three cells at x 3 to 6, y 4 to 5.
  world.LoadWalls({"#########",  //
                   "#       #",  //
                   "#  ###  #",  //
                   "#       #",  //
                   "#  #    #",  //
                   "#       #",  //
                   "#########"},
                  0, 7);
  const Physics& physics = world.GetPhysics();
  bool rounding = false;
  // Head-on, dead centre and a little off it, and leaning a little to either side. It goes round the way it leans,
  // else by the nearer end; `side` is that end's sign across the post's middle, 0 where either will do.
  struct Case {
    Vec2 from, step;
    float side;
  };
  for (const auto& [from, step, side] :
       {Case{{1, 2.5f}, {3, 0}, 0}, Case{{1, 2.7f}, {3, 0}, 1}, Case{{1, 2.3f}, {3, 0.2f}, 1},
        Case{{1, 2.7f}, {3, -0.2f}, -1}, Case{{3.5f, 1.4f}, {0, 2.4f}, 0}}) {
    const Vec2 to = physics.Walk(from, step, kBody, &rounding);
    EXPECT_TRUE(rounding) << from.x << ", " << from.y;
    EXPECT_GT(Dot(to - from, step), 0.6f * SquaredLength(step)) << from.x << ", " << from.y;
    EXPECT_FALSE(physics.IsBlocked(to, kBody));
    const float across = step.x != 0 ? to.y - 2.5f : to.x - 3.5f;
    EXPECT_TRUE(side == 0 || across * side > 0) << from.x << ", " << from.y;
  }
  // Met dead on along a slanting way, a post's corner lets the body by to one side; a nook of two walls still stops it.
  TestWorld crates;
  // A post at x 3 to 4, y 2 to 3, with a crate at its north-west corner.
  crates.LoadWalls({"#######",  //
                    "#     #",  //
                    "#     #",  //
                    "# #   #",  //
                    "#  #  #",  //
                    "#     #",  //
                    "#######"},
                   0, 7);
  Vec2 slipped{4.5f, 3.5f};
  for (int step = 0; step < 40; ++step) slipped = crates.GetPhysics().Walk(slipped, {-0.06f, -0.06f}, kBody);
  EXPECT_TRUE(slipped.x < 3 || slipped.y < 2) << slipped.x << ", " << slipped.y;
  EXPECT_FALSE(crates.GetPhysics().IsBlocked(slipped, kBody));
  const Vec2 nook = physics.Walk({1.5f, 5.5f}, {-1, 1}, kBody);
  EXPECT_NEAR(nook.x, 1 + kBody, 0.01f);
  EXPECT_NEAR(nook.y, 6 - kBody, 0.01f);
  // In the middle of the wide wall's face there is no corner near enough: the body stops.
  const Vec2 stopped = physics.Walk({4.5f, 2.6f}, {0, 2}, kBody, &rounding);
  EXPECT_FALSE(rounding);
  EXPECT_NEAR(stopped.y, 4 - kBody, 0.01f);
  EXPECT_NEAR(stopped.x, 4.5f, 0.01f);
}

TEST_F(Space, ASweptTriggerReportsEachTouchOnceHoweverFastItFlies) {
  Collider &second = Place({7, 4.5}, Shape::Box({0.1, 1})), &first = Place({3, 4.5}, Shape::Box({0.1, 1}));
  SceneObject& arrow = world.Create<SceneObject>();
  arrow.SetPosition({1, 4.5});
  auto& trigger = Attach<Trigger>(arrow, Layer::TargetCollider, Shape::Circle(0.1), Trigger::Swept);
  std::vector<Collider*> entered;
  int stays = 0;
  trigger.Entered.Connect([&](Collider& collider) { entered.push_back(&collider); });
  trigger.Stayed.Connect([&] { ++stays; });

  arrow.SetPosition({7, 4.5});
  world.Run(0.06);
  EXPECT_THAT(entered, ElementsAre(&first, &second));
  EXPECT_EQ(stays, 2);
}

// Watches only while told to.
class Switchable : public Trigger {
 public:
  using Trigger::Trigger;
  bool watching = true;

 private:
  bool IsWatching() const override { return watching; }
};

TEST_F(Space, ATriggerThatIsNotWatchingReportsNothingAndThenCountsWhatItStillTouchesAsNew) {
  Place({3, 4.5}, Shape::Circle(0.2));
  SceneObject& guard = world.Create<SceneObject>();
  guard.SetPosition({3.5, 4.5});
  auto& trigger = Attach<Switchable>(guard, Layer::TargetCollider, Shape::Circle(1));
  int entries = 0, stays = 0;
  trigger.Entered.Connect([&] { ++entries; });
  trigger.Stayed.Connect([&] { ++stays; });

  world.Run(0.04);
  EXPECT_EQ(std::pair(entries, stays), std::pair(1, 1));
  trigger.watching = false;
  world.Run(0.1);
  EXPECT_EQ(std::pair(entries, stays), std::pair(1, 1));
  trigger.watching = true;
  world.Run(0.04);
  EXPECT_EQ(std::pair(entries, stays), std::pair(2, 2));
}

TEST_F(Space, APathGoesRoundTheWallAndTheThreeAnswersDiffer) {
  Vec2 at{2.5, 1.5};
  const auto path = PathFrom(at, {6.2, 1.4});
  for (const Vec2& waypoint : path.value()) EXPECT_TRUE(physics.IsLineClear(std::exchange(at, waypoint), waypoint));
  EXPECT_EQ(at, Vec2(6.2, 1.4));

  EXPECT_EQ(PathFrom({2.5, 1.5}, {8.5, 1.5}), std::vector<Vec2>{});
  EXPECT_EQ(PathFrom({-20, 3}, {8.5, 1.5}), std::vector<Vec2>{}) << "the search of endless open ground is bounded";
  EXPECT_EQ(PathFrom({NAN, 0}, {2.5, 1.5}), std::nullopt);
}

}  // namespace
}  // namespace morvane
