#include "platform/physics/physics.h"

#include <algorithm>

#include <box2d/b2_dynamic_tree.h>

#include "platform/core/tile_map.h"
#include "platform/core/world.h"
#include "platform/physics/figure.h"
#include "platform/physics/wall_cells.h"

namespace morvane {
namespace {

constexpr float kFarthest = 1e6f;
// Bodies keep this gap to walls, so that a body at rest never counts as inside one.
constexpr float kWallGap = 0.001f;
constexpr float kPushOutStep = 0.25f, kPushOutRange = 12;

// Queries that come from a peer's numbers must not reach the trees with one that is not finite.
bool IsSane(Vec2 point) { return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest; }

b2AABB ToBox(const Rect& rect) { return {{rect.x, rect.y}, {rect.Max().x, rect.Max().y}}; }

Vec2 NearestPoint(const Rect& box, Vec2 point) {
  return {std::clamp(point.x, box.x, box.Max().x), std::clamp(point.y, box.y, box.Max().y)};
}

// Covers a map's wall cells with few rectangles: each takes a run of a row and every equal run below it.
void MergeWalls(const TileMap& map, std::vector<Rect>& walls) {
  std::vector<bool> left = map.walls;
  const auto cell = [&](int column, int row) { return left.begin() + row * map.width + column; };
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      int width = 0, height = 0;
      while (column + width < map.width && *cell(column + width, row)) ++width;
      for (; width > 0 && row + height < map.height; ++height) {
        const auto first = cell(column, row + height);
        if (std::find(first, first + width, false) != first + width) break;
        std::fill(first, first + width, false);
      }
      if (width == 0) continue;
      const Vec2 corner{map.originX + column, map.originY - row - height};
      walls.push_back({corner.x, corner.y, static_cast<float>(width), static_cast<float>(height)});
    }
  }
}

// A broad phase over things of one kind. A visit returns false to end the search.
template <class Thing>
class Tree : public b2DynamicTree {
 public:
  template <class Visit>
  void InBox(const b2AABB& box, Visit visit) const {
    Visitor<Visit> visitor{*this, visit};
    if (IsSane({box.lowerBound.x, box.lowerBound.y}) && IsSane({box.upperBound.x, box.upperBound.y})) {
      Query(&visitor, box);
    }
  }

  template <class Visit>
  void OnSegment(Vec2 from, Vec2 to, Visit visit) const {
    if (!IsSane(from) || !IsSane(to)) return;
    if (NearlyEqual(from, to)) return InBox(ToBox(Rect::Around(from, {0, 0})), visit);
    Visitor<Visit> visitor{*this, visit};
    RayCast(&visitor, {{from.x, from.y}, {to.x, to.y}, 1});
  }

 private:
  template <class Visit>
  struct Visitor {
    bool QueryCallback(int32 proxy) { return visit(*static_cast<Thing*>(tree.GetUserData(proxy))); }
    float RayCastCallback(const b2RayCastInput& ray, int32 proxy) { return QueryCallback(proxy) ? ray.maxFraction : 0; }

    const Tree& tree;
    Visit visit;
  };
};

}  // namespace

struct Physics::Trees {
  Tree<Collider>& Of(Layer layer) { return colliders[static_cast<size_t>(layer)]; }

  // Visits the bounds of everything on MoveBlock near the body: the walls in their order, then the colliders.
  template <class Visit>
  void ForEachObstacle(Vec2 position, float radius, Visit visit) {
    if (!IsSane(position - radius) || !IsSane(position + radius)) return;
    wallCells.FindWalls(position - radius, position + radius, nearWalls);
    for (const uint32_t wall : nearWalls) visit(wallBoxes[wall]);
    const b2AABB area = ToBox(Rect::Around(position, {2 * radius, 2 * radius}));
    Of(Layer::MoveBlock).InBox(area, [&](const Collider& collider) { return visit(collider.Bounds()), true; });
  }

  WallCells wallCells;
  // Fixed once built: the tree holds their addresses.
  std::vector<Rect> wallBoxes;
  // Where ForEachObstacle lists the walls it found, kept to spare the allocations; its visits ask nothing of physics.
  std::vector<uint32_t> nearWalls;
  std::optional<Tree<Rect>> walls;
  Tree<Collider> colliders[kLayerCount];
  Subscription mapsChanged;
};

Physics& World::GetPhysics() { return Shared<Physics>(); }

Physics::Physics(World& world) : _world(world), _trees(std::make_unique<Trees>()) {
  _trees->mapsChanged = world.MapsChanged.Connect([this] { RebuildWalls(); });
  RebuildWalls();
}

Physics::~Physics() { _trees->mapsChanged.Disconnect(); }

void Physics::RebuildWalls() {
  _trees->walls.emplace();
  _trees->wallBoxes.clear();
  for (const auto& map : _world.Maps()) MergeWalls(*map, _trees->wallBoxes);
  _trees->wallCells = WallCells(_world.Maps(), _trees->wallBoxes);
  for (Rect& wall : _trees->wallBoxes) _trees->walls->CreateProxy(ToBox(wall), &wall);
}

void Physics::Add(Collider& collider) {
  if (collider._proxy < 0)
    collider._proxy = _trees->Of(collider._layer).CreateProxy(ToBox(collider.Bounds()), &collider);
}

void Physics::Move(Collider& collider) {
  if (collider._proxy < 0 || !IsSane(collider.Object().Position())) return;
  // The tree stretches a box along its object's way, which spares it most of the moves that follow.
  auto& tree = _trees->Of(collider._layer);
  const b2AABB box = ToBox(collider.Bounds());
  const b2AABB& held = tree.GetFatAABB(collider._proxy);
  if (held.Contains(box)) return;
  b2Vec2 way = box.GetCenter() - held.GetCenter();
  way.Normalize();
  tree.MoveProxy(collider._proxy, box, 0.25f * way);
}

void Physics::Remove(Collider& collider) {
  if (collider._proxy >= 0) _trees->Of(collider._layer).DestroyProxy(std::exchange(collider._proxy, -1));
}

bool Physics::IsLineClear(Vec2 from, Vec2 to) const {
  bool clear = IsSane(from) && IsSane(to);
  const auto test = [&](const auto& obstacle) { return clear = clear && !Figure(obstacle).MeetSegment(from, to); };
  if (_trees->wallCells.MayCross(from, to)) _trees->walls->OnSegment(from, to, test);
  if (clear) _trees->Of(Layer::MoveBlock).OnSegment(from, to, test);
  return clear;
}

std::vector<SegmentHit> Physics::CastSegment(Vec2 from, Vec2 to, Layer layer) const {
  std::vector<SegmentHit> hits;
  const auto test = [&](const Figure& figure, Collider* collider) {
    if (const auto share = figure.MeetSegment(from, to)) {
      hits.push_back({collider, Lerp(from, to, *share), Distance(from, to) * *share});
    }
    return true;
  };
  if (layer == Layer::MoveBlock)
    _trees->walls->OnSegment(from, to, [&](Rect& wall) { return test(Figure(wall), nullptr); });
  _trees->Of(layer).OnSegment(from, to, [&](Collider& collider) { return test(Figure(collider), &collider); });
  std::ranges::stable_sort(
      hits, {}, [](const SegmentHit& hit) { return std::pair(hit.distance, hit.collider ? hit.collider->_order : 0); });
  return hits;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, Layer layer) const {
  return Sweep(Shape::Circle(radius), 0, centre, centre, layer);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, float degrees, Layer layer) const {
  return Sweep(Shape::Box(size), degrees, centre, centre, layer);
}

std::vector<SceneObject*> Physics::OverlapCircleByTag(Vec2 centre, float radius, std::string_view tag) const {
  std::vector<Collider*> colliders;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    std::ranges::copy(OverlapCircle(centre, radius, static_cast<Layer>(layer)), std::back_inserter(colliders));
  }
  std::ranges::sort(colliders, {}, &Collider::_order);

  std::vector<SceneObject*> objects;
  for (const Collider* collider : colliders) {
    SceneObject* object = &collider->Object();
    if (object->Tag() == tag && std::ranges::count(objects, object) == 0) objects.push_back(object);
  }
  return objects;
}

std::vector<Collider*> Physics::Sweep(const Shape& shape, float degrees, Vec2 from, Vec2 to, Layer layer) const {
  const Figure figure(shape, from, degrees);
  b2AABB area = figure.Bounds();
  if (from != to) area.Combine(Figure(shape, to, degrees).Bounds());

  std::vector<std::tuple<float, uint64_t, Collider*>> met;
  _trees->Of(layer).InBox(area, [&](Collider& collider) {
    if (const auto share = figure.MeetMoving(to - from, Figure(collider)))
      met.emplace_back(*share, collider._order, &collider);
    return true;
  });
  std::ranges::sort(met);

  std::vector<Collider*> colliders;
  colliders.reserve(met.size());
  for (const auto& [share, order, collider] : met) colliders.push_back(collider);
  return colliders;
}

bool Physics::IsBlocked(Vec2 position, float radius) const {
  bool blocked = false;
  _trees->ForEachObstacle(position, radius, [&](const Rect& box) {
    const float distance = Distance(position, NearestPoint(box, position));
    blocked = blocked || distance < radius || distance == 0;
  });
  return blocked;
}

bool Physics::Resolve(Vec2& next, float radius) const {
  // Each with the order of its visit.
  std::vector<std::pair<Rect, size_t>> near;
  _trees->ForEachObstacle(next, radius + kWallGap, [&](const Rect& box) { near.emplace_back(box, near.size()); });
  // The nearest first, and of those as near the first visited: the corner of a flush neighbour must not deflect a body
  // that slides along a wall.
  std::ranges::sort(near, {}, [&](const auto& box) {
    return std::pair(SquaredLength(next - NearestPoint(box.first, next)), box.second);
  });
  bool pushed = false;
  for (const auto& [box, order] : near) {
    const Vec2 touch = NearestPoint(box, next);
    if (Distance(next, touch) < radius) {
      next = touch + Normalized(next - touch) * (radius + kWallGap);
      pushed = true;
    }
  }
  // Left where it was, it is clear of everything near, and everything else is farther than its radius.
  return !pushed || !IsBlocked(next, radius);
}

std::optional<Vec2> Physics::RoundCorner(Vec2 position, Vec2 stride, float radius) const {
  // A side whose end is this near the body's middle belongs to something small enough to go round: a post, a crate,
  // the trunk of a palm, the corner of a wall.
  constexpr float kReach = 1.1f;
  const Vec2 ahead = position + Normalized(stride) * (radius + 2 * kWallGap);
  std::optional<Rect> met;
  _trees->ForEachObstacle(ahead, radius, [&](const Rect& box) {
    const bool nearer = met && SquaredLength(position - NearestPoint(box, position)) >=
                                   SquaredLength(position - NearestPoint(*met, position));
    if (Distance(ahead, NearestPoint(box, ahead)) < radius && !nearer) met = box;
  });
  if (!met || met->Contains(position)) return std::nullopt;
  // Met mostly from the west or east, the side it presses on runs north and south, and the other way round.
  const bool across = std::abs(stride.x) >= std::abs(stride.y);
  const float along = across ? position.y : position.x;
  const float low = (across ? met->y : met->x) - radius - kWallGap;
  const float high = (across ? met->Max().y : met->Max().x) + radius + kWallGap;
  const float sideways = across ? stride.y : stride.x;
  const float length = Length(stride);
  std::vector<float> ways;  // Each end that is near enough, the one the body already leans to first.
  const bool lowFirst = sideways < 0 || (sideways == 0 && along - low <= high - along);
  for (const bool toLow : {lowFirst, !lowFirst}) {
    const float gap = toLow ? along - low : high - along;
    // Beside the end, the body must be free to go on: a crate flush against a post, or the next stretch of a wall
    // built of several pieces, leaves no way round, and a body that tried would be pushed back and forth there.
    const Vec2 beside =
        position + (across ? Vec2{0, toLow ? -gap : gap} : Vec2{toLow ? -gap : gap, 0}) + Normalized(stride) * radius;
    if (gap > 0 && gap <= kReach && !IsBlocked(beside, radius))
      ways.push_back(toLow ? -std::max(std::min(length, gap), length / 2)
                           : std::max(std::min(length, gap), length / 2));
  }
  for (const float way : ways) {
    Vec2 next = position + (across ? Vec2{0, way} : Vec2{way, 0});
    if (Resolve(next, radius) && Distance(next, position) > length / 4) return next;
  }
  return std::nullopt;
}

std::optional<Vec2> Physics::SlipPastCorner(Vec2 position, Vec2 stride, float radius) const {
  // How far off the line between the middles of the body and the corner a way may run and still meet it dead on.
  constexpr float kDeadOn = 0.01f;
  // Only a lone box's corner: two that meet form a nook, which is meant to stop a body.
  int touching = 0;
  std::optional<Vec2> corner;
  _trees->ForEachObstacle(position, radius + 2 * kWallGap, [&](const Rect& box) {
    const Vec2 touch = NearestPoint(box, position);
    if (Distance(touch, position) >= radius + 2 * kWallGap) return;
    ++touching;
    const bool atCorner = (touch.x == box.x || touch.x == box.Max().x) && (touch.y == box.y || touch.y == box.Max().y);
    if (atCorner) corner = touch;
  });
  if (touching != 1 || !corner) return std::nullopt;
  const Vec2 toCorner = *corner - position;
  const float length = Length(stride), across = toCorner.x * stride.y - toCorner.y * stride.x;
  if (Dot(toCorner, stride) <= 0 || std::abs(across) > kDeadOn * Length(toCorner) * length) return std::nullopt;
  // Met dead on, the corner leaves the body to either side; it takes the first that lets it by.
  for (const float turn : {45.0f, -45.0f}) {
    Vec2 aside = position + Rotated(stride, turn);
    if (Resolve(aside, radius) && Distance(aside, position) > length / 4) return aside;
  }
  return std::nullopt;
}

Vec2 Physics::Walk(Vec2 from, Vec2 step, float radius, bool* rounding) const {
  if (rounding) *rounding = false;
  if (!IsSane(step) || !(radius > 0)) return from;
  // Strides shorter than the radius keep the body's middle out of every wall, so the way out is never in doubt.
  const int strides = 1 + static_cast<int>(Length(step) / (radius / 2));
  const Vec2 stride = step / static_cast<float>(strides);
  Vec2 position = from;
  for (int count = 0; count < strides; ++count) {
    Vec2 next = position + stride;
    if (!Resolve(next, radius)) return PushOut(position, radius);
    // Pressed head-on against a side, the body would stand still.
    if (Dot(next - position, stride) < 0.25f * SquaredLength(stride)) {
      if (const auto round = RoundCorner(position, stride, radius)) {
        next = *round;
        if (rounding) *rounding = true;
      } else if (const auto slip = SlipPastCorner(position, stride, radius)) {
        next = *slip;
      }
    }
    position = next;
  }
  return position;
}

Vec2 Physics::PushOut(Vec2 position, float radius) const {
  if (!IsBlocked(position, radius)) return position;
  for (float distance = kPushOutStep; distance <= kPushOutRange; distance += kPushOutStep) {
    const int directions = 8 * static_cast<int>(std::ceil(distance * 2));
    for (int i = 0; i < directions; ++i) {
      const Vec2 place =
          position + Rotated({distance, 0}, 360.0f * static_cast<float>(i) / static_cast<float>(directions));
      if (!IsBlocked(place, radius)) return place;
    }
  }
  return position;
}

}  // namespace morvane
