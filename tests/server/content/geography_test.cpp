// The shipped maps agree with the places that the code knows, and everything on them can be walked to.
#include <set>

#include <gmock/gmock.h>

#include "platform/core/sprite_index.h"
#include "platform/core/tile_map.h"
#include "platform/physics/physics.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/model/zone_provider.h"
#include "shared/monsters/monster.h"
#include "support/test_server.h"

namespace morvane {
namespace {

// Also the seed of the fixture's search for reachable ground, so nearly everything tested here
// hangs on this point being open.
constexpr Vec2 kStart{-3.5f, -0.5f};

std::string Named(Vec2 point) { return fmt::format("({}, {})", point.x, point.y); }

// Numbers the stretches of open ground: two points are on the same one when one can walk between them.
class Grounds {
 public:
  // Must stay zero: cells added to `_numbers` start at zero and so count as not yet visited.
  static constexpr int kNone = 0;

  explicit Grounds(const World& world) : _maps(world.Maps()) {}

  // Gives kNone for a wall and for a point on no map; the latter also fails the test. CellAt must
  // run first because it grows `_numbers` far enough for the index used here.
  int At(Vec2 point) {
    const int start = CellAt(point);
    if (start == kWall) return kNone;
    if (_numbers[start] == kNone) Flood(point);
    return _numbers[start];
  }
  // The regions of the maps that it runs over.
  const std::set<std::string>& RegionsOf(int ground) { return _regions[ground]; }

 private:
  // Below every real cell number, since those start at 0.
  static constexpr int kWall = -1;

  // Cells are numbered through all the maps. Leaves `_region` at that of the cell's map.
  int CellAt(Vec2 point) {
    // Each map takes the block of numbers after the previous one: if the first is 10 by 5 it holds
    // 0 to 49 and the second starts at 50. Where maps overlap, the earlier one in the list wins.
    int first = 0;
    for (const auto& map : _maps) {
      // Rounds down rather than towards zero, so that -3.5 falls in the column starting at -4.
      // Rows count downwards from the top edge: with originY 10, a y of 9.5 is row 0 and 8.2 is
      // row 1.
      const int column = static_cast<int>(std::floor(point.x)) - map->originX;
      const int row = map->originY - 1 - static_cast<int>(std::floor(point.y));
      const int end = first + map->width * map->height;
      if (column >= 0 && column < map->width && row >= 0 && row < map->height) {
        // Grows only when a cell this far along is met, and keeps the numbers already given.
        if (std::ssize(_numbers) < end) _numbers.resize(end);
        _region = &map->region;
        return map->IsWall(column, row) ? kWall : first + row * map->width + column;
      }
      first = end;
    }
    // Flood comes here too when it steps over a map's edge, so open ground at an edge must
    // continue on another map or the test fails.
    ADD_FAILURE() << Named(point) << " is on no map";
    return kWall;
  }

  void Flood(Vec2 start) {
    // Counts from 1, so that no ground is ever given kNone.
    const int ground = ++_count;
    // A list of points still to visit takes the place of recursion, which could run very deep on a
    // large map. A cell may be listed several times; the check after taking it out drops the
    // repeats.
    for (std::vector<Vec2> front{start}; !front.empty();) {
      const Vec2 point = front.back();
      front.pop_back();
      const int cell = CellAt(point);
      if (cell == kWall || _numbers[cell] != kNone) continue;
      _numbers[cell] = ground;
      // `_region` belongs to the latest CellAt call, so it has to be read before the next one. A
      // ground that crosses from one map to another collects the regions of both.
      _regions[ground].insert(*_region);
      // Whole steps keep the point's place within its cell, so each lands in the neighbouring
      // cell. Diagonals are left out: two cells that touch only at a corner are not joined.
      for (const Vec2& step : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) front.push_back(point + step);
    }
  }

  // Shares ownership of the maps, which also keeps the string behind `_region` alive.
  std::vector<std::shared_ptr<const TileMap>> _maps;
  std::vector<int> _numbers;
  std::map<int, std::set<std::string>> _regions;
  const std::string* _region = nullptr;
  int _count = 0;
};

// Works out which grounds a player can reach before any test body runs. The fixture is built anew
// for each test, so changes to `reached` or `grounds` do not carry over.
class Geography : public testing::Test {
 protected:
  Geography() {
    // Goes through the portals until a whole pass adds nothing, because a portal early in the list
    // may stand on ground that only a later one leads to.
    for (size_t known = 0; known < reached.size();) {
      known = reached.size();
      for (const ZonePortal& portal : ZoneProvider::Portals()) {
        if (reached.contains(grounds.At(portal.position))) reached.insert(grounds.At(portal.destination.Position));
      }
    }
    // A destination inside a wall would have added kNone, and then every point in a wall would
    // pass as reached.
    reached.erase(Grounds::kNone);
  }

  void ExpectReached(Vec2 point, std::string_view what) {
    EXPECT_TRUE(reached.contains(grounds.At(point))) << what << " at " << Named(point);
  }

  // Asks for more than reachable ground: it must belong to this one region alone, a player's body
  // must fit there, and that body must not touch the trigger of any portal.
  void ExpectArrival(Vec2 point, CharacterMapRegion region) {
    ExpectReached(point, "an arrival");
    EXPECT_THAT(grounds.RegionsOf(grounds.At(point)), testing::ElementsAre(region.Name)) << Named(point);
    EXPECT_FALSE(world.GetPhysics().IsBlocked(point, bodyRadius)) << Named(point);
    for (const Properties& portal : Placed("ZonePortalController")) {
      // The trigger is a box around its position, widened by the body on each side. A box of 2 by
      // 1 and a radius of 0.3 give a reach of 1.3 by 0.8; being clear on one axis is enough.
      const Vec2 gap = portal.Get<Vec2>("position") - point, reach = portal.Get<Vec2>("size") / 2.0f + bodyRadius;
      EXPECT_TRUE(std::abs(gap.x) > reach.x || std::abs(gap.y) > reach.y) << Named(point) << " is in a portal";
    }
  }

  // From the maps, since a server makes neither figures nor portals.
  std::vector<Properties> Placed(std::string_view type) const {
    std::vector<Properties> placed;
    for (const auto& map : world.Maps()) {
      for (const Properties& object : map->objects) {
        // The type is asked only after the base has been applied, so an object may take it from
        // there.
        const Properties values = server.content->WithBase(object);
        if (values.Get<std::string>("type") == type) placed.push_back(values);
      }
    }
    return placed;
  }

  // Returns the list of the first object in the scene that has the key. When none has it the
  // result is empty and loops over it do nothing, which is why the test of event grounds also
  // counts what it found.
  std::vector<Properties> EventGrounds(std::string_view key) const {
    const Properties scene = server.content->ReadJson("scenes/ValleyOfZaverScene.json");
    for (const Properties& object : scene.Get<std::vector<Properties>>("objects")) {
      if (object.Has(key)) return object.Get<std::vector<Properties>>(key);
    }
    return {};
  }

  // The order of these members matters, as each is built from those above it: the world comes from
  // the server, the grounds from the world, and the reached set from the grounds.
  TestServer server{{.shippedWorld = true}};
  World& world = server.GetWorld();
  const ZaverSceneMapController& town = *ZaverSceneMapController::Singleton();
  const float bodyRadius = server.content->Template("Player").Get<float>("bodyRadius");
  Grounds grounds{world};
  // What a player gets to who sets out from the start and takes every portal.
  std::set<int> reached{grounds.At(kStart)};
};

TEST_F(Geography, PortalsAndWaystonesSetDownOnOpenGroundOfTheirRegionAlone) {
  ExpectArrival(kStart, CharacterMapRegion::ValleyOfZaver);
  ExpectArrival(town.RespawnPoint(), CharacterMapRegion::ValleyOfZaver);
  // A traveller is set down 2.5 below the waystone, not on it, so that point is the one tested.
  for (const WarpPoint point : EnumValues<WarpPoint>())
    ExpectArrival(town.WaypointsPositions().at(point) - Vec2{0, 2.5f}, ZoneProvider::GetWarpRegion(point).value());

  const auto triggers = Placed("ZonePortalController");
  // Equal counts, together with the search for each portal's trigger below, tie the triggers on
  // the maps to the portals in the code.
  EXPECT_EQ(triggers.size(), ZoneProvider::Portals().size());
  for (const ZonePortal& portal : ZoneProvider::Portals()) {
    ExpectReached(portal.position, "a portal");
    ExpectArrival(portal.destination.Position, portal.destination.Region);
    const auto trigger = std::ranges::find(triggers, portal.position,
                                           [](const Properties& values) { return values.Get<Vec2>("position"); });
    // Has to stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(trigger, triggers.end()) << "no trigger at " << Named(portal.position);
    // The farthest a body's centre can be while still touching the trigger, at its upper right
    // corner. The lookup by position must still find this same portal from there.
    const Vec2 farthestTouch = portal.position + trigger->Get<Vec2>("size") / 2.0f + bodyRadius;
    EXPECT_EQ(ZoneProvider::GetZonePosition(farthestTouch).value().Position, portal.destination.Position);
  }
}

TEST_F(Geography, FiguresCanBeWalkedToAndStandWhereTheServerExpectsThem) {
  // One role may be held by several figures, such as the waystones, so every position is kept.
  std::multimap<std::string, Vec2> figures;
  for (const Properties& figure : Placed("TownFigure")) {
    const auto [role, position] = *figures.emplace(figure.Get<std::string>("role"), figure.Get<Vec2>("position"));
    // Figures in the castle are excused, because no portal leads there.
    if (!grounds.RegionsOf(grounds.At(position)).contains("ChaosCastle")) ExpectReached(position, role);
  }
  const auto expectFigure = [&](const std::string& role, Vec2 place) {
    const auto [first, last] = figures.equal_range(role);
    // A figure may stand up to one unit from the place the code gives, and any one of those with
    // the role will do.
    EXPECT_TRUE(std::any_of(first, last, [&](const auto& figure) { return Distance(figure.second, place) <= 1; }))
        << "no " << role << " at " << Named(place);
  };
  for (const NpcType npc : EnumValues<NpcType>()) expectFigure(NameOf(npc), town.NpcPositions().at(npc));
  for (const auto& [point, place] : town.WaypointsPositions()) expectFigure("Waystone", place);
  for (const char* role :
       {"Tutor", "Governor", "AppearanceChanger", "CastleInformer", "HuntingBoard", "OnlinePlayersBoard"})
    EXPECT_TRUE(figures.contains(role)) << role;
}

TEST_F(Geography, MonstersAppearOnGroundThatCanBeReachedInTheirHabitat) {
  for (const Monster* monster : world.FindAll<Monster>()) {
    const Properties& values = monster->Values();
    // Tests each listed starting position as well as the place where the monster stands now, as it
    // may have been given any one of them.
    std::vector<Vec2> places = values.Get("startingPositions", std::vector<Vec2>{});
    places.push_back(monster->Position());
    for (const Vec2& place : places) {
      ExpectReached(place, monster->NpcName());
      // Without a habitat only reachability is required.
      if (!values.Has("habitat")) continue;
      EXPECT_THAT(grounds.RegionsOf(grounds.At(place)), testing::ElementsAre(values.Get<std::string>("habitat")))
          << monster->NpcName() << " at " << Named(place);
    }
  }
}

TEST_F(Geography, EachEventGroundIsWalledOffAndHoldsAllItsPoints) {
  // A copy, so that `reached` keeps its size for the count at the end.
  std::set<int> taken = reached;
  const auto ownGround = [&](Vec2 arrival, std::string_view region) {
    const int ground = grounds.At(arrival);
    // The insertion fails if the ground can be reached through portals or already belongs to
    // another event, so one check covers both kinds of leak.
    EXPECT_TRUE(taken.insert(ground).second) << Named(arrival);
    EXPECT_THAT(grounds.RegionsOf(ground), testing::ElementsAre(region)) << Named(arrival);
    return ground;
  };
  for (const Properties& arena : EventGrounds("arenas")) ownGround(arena.Get<Vec2>("arenaSpawn"), "DevilArena");
  for (const Properties& castle : EventGrounds("dungeons")) {
    const int ground = ownGround(castle.Get<Vec2>("playersSpawnPoint"), "ChaosCastle");
    for (const std::string& key : castle.Keys()) {
      // Picks the keys by their spelling: those ending in "Spawns" hold a list of points, and
      // others such as "playersSpawnPoint" a single one. A new key must follow this to be read
      // properly.
      if (key.find("Spawn") == std::string::npos) continue;
      const auto points =
          key.ends_with("Spawns") ? castle.Get<std::vector<Vec2>>(key) : std::vector{castle.Get<Vec2>(key)};
      for (const Vec2& point : points) EXPECT_EQ(grounds.At(point), ground) << key << " " << Named(point);
    }
  }
  // Ten new grounds in all; an event list that came back empty or short would show here.
  EXPECT_EQ(taken.size() - reached.size(), 4u + 6u);
}

// A tall prop set down in the walls between two rooms of the event castle would rise over the farther room's floor.
TEST_F(Geography, NoPropInTheCastleRisesFromItsWallsIntoARoom) {
  const SpriteIndex sprites{server.content->Root() / "art"};
  // Counted so that the test cannot pass by finding no props at all.
  int props = 0;
  for (const auto& loaded : world.Maps()) {
    if (loaded->region != "ChaosCastle") continue;
    // A server reads no pictures.
    const auto map = server.content->Map(loaded->path, true);
    for (const TileMap::Layer& layer : map->layers) {
      if (!layer.standing) continue;
      for (int row = 0; row < map->height; ++row) {
        for (int column = 0; column < map->width; ++column) {
          // The mask leaves only the tile's number, dropping the other bits of the cell; zero is
          // an empty cell.
          const uint32_t cell = layer.cells[row * map->width + column] & TileMap::kTileMask;
          if (cell == 0 || !map->IsWall(column, row)) continue;
          const std::string& sheet = map->TilesetOf(cell).sheet;
          if (!sheet.starts_with("props/")) continue;
          ++props;
          // The rows its picture covers above its own, through the wall it stands in.
          const float rise = static_cast<float>(sprites.FindSheet(sheet)->pivotY) / kPixelsPerUnit + layer.offset.y;
          bool walled = false;
          // Climbs from the row above the prop to the first open one. With a rise of 3.5 it looks
          // at rows 1, 2 and 3: wall, then floor, is a failure, as the picture crosses the wall
          // into the room behind. Floor in the very first row ends the climb without one.
          for (int above = 1; above < rise && row - above >= 0; ++above) {
            if (map->IsWall(column, row - above)) {
              walled = true;
            } else {
              EXPECT_FALSE(walled) << sheet << " at " << Named(map->CellCentre(column, row)) << " in " << map->path;
              break;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(props, 0);
}

TEST_F(Geography, ACastleWonInItsLastSecondStillPays) {
  constexpr int kSecondsOfOvertime = 300;
  // The bonus must exceed what 300 seconds of time bonus would pay: at 2 a second it has to be
  // more than 600.
  for (const Properties& castle : EventGrounds("dungeons"))
    EXPECT_GT(castle.Get<int>("bossKillBonusXp"), kSecondsOfOvertime * castle.Get<float>("eventTimeBonusExp"));
}

// Walks a body from the middle of every open cell near something that blocks, in each of sixteen directions, as a
// player's steps do. It must never end up inside anything, where the way ahead is open it must get on, and what
// juts out less than its width, a post or a pole along a wall, it must go round.
class Walkers {
 public:
  Walkers(const Physics& physics, float radius) : _physics(physics), _radius(radius) {}

  void Cover(Vec2 low, Vec2 high) {
    constexpr float kStep = 0.1f;
    constexpr int kSteps = 14;
    // Starts lie a quarter of a unit apart, at 0.125, 0.375, 0.625 and 0.875 of each unit, so none
    // is on a cell's border.
    for (float y = std::floor(low.y) + 0.125f; y < high.y; y += 0.25f) {
      for (float x = std::floor(low.x) + 0.125f; x < high.x; x += 0.25f) {
        const Vec2 start{x, y};
        // Leaves out starts where the body does not fit and those with nothing within 1.6.
        // Fourteen steps of 0.1 carry it only 1.4, so walks in the open would cost time and show
        // little.
        if (_physics.IsBlocked(start, _radius) || !_physics.IsBlocked(start, 1.6f)) continue;
        for (int turn = 0; turn < 16; ++turn) {
          const Vec2 stride = Rotated({kStep, 0}, 22.5f * static_cast<float>(turn));
          Vec2 at = start, before = start;
          for (int step = 0; step < kSteps; ++step) {
            // The checks below go from the gravest to the subtlest, and the first that applies
            // ends this walk, so each start and direction reports one failure at most. `before` is
            // the position one step earlier than `at`; on the first step they are equal, hence the
            // tests for `step > 0`.
            const Vec2 next = _physics.Walk(at, stride, _radius);
            if (_physics.IsBlocked(next, _radius))
              Fail("enters a wall", at, stride);
            else if (!_physics.IsBlocked(at + stride, _radius) && Distance(at, next) < kStep / 2)
              Fail("sticks", at, stride);
            else if (step > 0 && Distance(at, next) > kStep / 10 && Distance(before, next) < kStep / 10)
              Fail("jitters", at, stride);
            else if (step > 0 && Distance(before, next) < kStep / 10 && NarrowWayRound(at, stride))
              Fail("stops before a narrow way round", at, stride);
            else {
              // Moves both positions on at once: `at` takes the new place and `before` the old
              // `at`.
              before = std::exchange(at, next);
              continue;
            }
            break;
          }
        }
      }
    }
  }
  std::vector<std::string> failures;

 private:
  // Whether what stops a body going this way juts out less than the body is wide: a step aside, by no more than that
  // width and through open ground, leads to a way on that is open for a body's width and more.
  bool NarrowWayRound(Vec2 at, Vec2 stride) const {
    constexpr float kSide = 0.05f;
    const Vec2 ahead = Normalized(stride);
    const float width = 2 * _radius;
    for (const float turn : {90.0f, -90.0f}) {
      const Vec2 aside = Rotated(ahead, turn);
      for (float offset = kSide; offset <= width; offset += kSide) {
        const Vec2 beside = at + aside * offset;
        // The body cannot pass through what blocks it sideways, so larger offsets on this side do
        // not count.
        if (_physics.IsBlocked(beside, _radius)) break;
        bool open = true;
        // The way on must be free for a full body width and a little more, or a mere notch in the
        // wall would count as a way round.
        for (float forward = kSide; forward <= width + kSide && open; forward += kSide)
          open = !_physics.IsBlocked(beside + ahead * forward, _radius);
        if (open) return true;
      }
    }
    return false;
  }

  void Fail(std::string_view what, Vec2 at, Vec2 stride) {
    // The stride is 0.1 long, so ten times it prints as a direction of length one.
    failures.push_back(
        fmt::format("{} at ({:.2f}, {:.2f}) going ({:.1f}, {:.1f})", what, at.x, at.y, stride.x * 10, stride.y * 10));
  }
  const Physics& _physics;
  float _radius;
};

TEST_F(Geography, EveryWayRoundThePropsOfTheTownAndTheFirstTwoCavesIsWalkedWithoutSticking) {
  // Starts as a box of no size at the respawn point and is stretched to take in each figure, then
  // widened by 8 on every side.
  Vec2 low = town.RespawnPoint(), high = town.RespawnPoint();
  for (const auto& [npc, place] : town.NpcPositions()) {
    low = {std::min(low.x, place.x), std::min(low.y, place.y)};
    high = {std::max(high.x, place.x), std::max(high.y, place.y)};
  }
  constexpr Vec2 kAround{8, 8};
  Walkers walkers(world.GetPhysics(), bodyRadius);
  walkers.Cover(low - kAround, high + kAround);
  for (const auto& map : world.Maps()) {
    // The caves are covered whole. Rows run down from originY, so the lower corner lies at originY
    // less the height.
    if (map->region == CharacterMapRegion::CaveOne.Name || map->region == CharacterMapRegion::CaveTwo.Name)
      walkers.Cover(Vec2(map->originX, map->originY - map->height), Vec2(map->originX + map->width, map->originY));
  }
  // Shortens only the printed list: with 35 failures the first 20 remain, and the test still
  // fails.
  constexpr size_t kShown = 20;
  if (walkers.failures.size() > kShown) walkers.failures.resize(kShown);
  EXPECT_THAT(walkers.failures, testing::IsEmpty());
}

}  // namespace
}  // namespace morvane
