/*
 * Answers path requests one at a time, in the order they came, with an A* search over grid cells.
 * Request only queues; BeginFrame builds a Search for the front request, lets it work until the
 * frame's budget is spent and resumes it in the next frame. The search takes cells from a frontier
 * ordered by cost, notes from where each was reached, and at the goal follows those links back,
 * dropping points that a straight walk can skip.
 */
#include "platform/path/path_finder.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

#include "platform/physics/physics.h"

namespace morvane {
namespace {

constexpr int kMostCellsPerSearch = 3000;
// Shared by all requests in a frame. A search that starts on a full budget and runs to its limit
// spends two frames and gives up in the third.
constexpr int kMostCellsPerFrame = 1500;
// A cell is open when a body of this radius fits on its middle.
constexpr float kClearance = 0.4f;
// How far from a point inside a wall an open cell is looked for.
constexpr int kSnapRange = 2;
constexpr float kFarthest = 30000;

struct Cell {
  int x = 0, y = 0;

  static Cell At(Vec2 point) { return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))}; }
  Vec2 Middle() const { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }
  // Narrowing y first keeps a negative one out of x's half: (1, -1) gives 0x0001FFFF.
  uint32_t Key() const { return static_cast<uint32_t>(x) << 16 | static_cast<uint16_t>(y); }
  auto operator<=>(const Cell&) const = default;
};

}  // namespace

// An A* search that can be put down and taken up again.
class PathFinder::Search {
 public:
  Search(const Physics& physics, PathRequest& request) : _physics(physics), _request(request) {
    const auto start = NearestOpen(request.from), goal = NearestOpen(request.to);
    // Set before the search, so that one that fails later leaves an empty list, not an absent one.
    // Without a goal the frontier stays empty and Continue ends at once.
    if (start) request.waypoints.emplace();
    if (!start || !goal) return;
    _start = *start;
    _goal = *goal;
    Reach(_start, _start, 0);
  }

  // Spends some of the budget; true once the request has its answer.
  bool Continue(int& budget) {
    for (; budget > 0; --budget) {
      if (_frontier.empty() || ++_expanded > kMostCellsPerSearch) return true;
      const Cell cell = _frontier.top().second;
      _frontier.pop();
      // Tested when the cell leaves the frontier, not when it enters: until then a cheaper way to
      // it may still be waiting.
      if (cell == _goal) {
        _request.waypoints = Waypoints();
        return true;
      }
      Expand(cell);
    }
    return false;
  }

 private:
  struct Node {
    bool open = false, expanded = false;
    float cost = INFINITY;
    Cell previous;
  };

  Node& NodeOf(Cell cell) {
    const auto [node, added] = _nodes.try_emplace(cell.Key());
    if (added) node->second.open = !_physics.IsBlocked(cell.Middle(), kClearance);
    return node->second;
  }

  std::optional<Cell> NearestOpen(Vec2 point) {
    // Written as a negation so that NaN is refused too, before Cell::At casts to int.
    if (!(Length(point) < kFarthest)) return std::nullopt;
    std::optional<Cell> nearest;
    const Cell middle = Cell::At(point);
    if (NodeOf(middle).open) return middle;
    for (int y = middle.y - kSnapRange; y <= middle.y + kSnapRange; ++y) {
      for (int x = middle.x - kSnapRange; x <= middle.x + kSnapRange; ++x) {
        const Cell cell{x, y};
        const bool nearer = !nearest || Distance(cell.Middle(), point) < Distance(nearest->Middle(), point);
        if (nearer && NodeOf(cell).open) nearest = cell;
      }
    }
    return nearest;
  }

  void Reach(Cell cell, Cell from, float cost) {
    Node& node = NodeOf(cell);
    if (!node.open || cost >= node.cost) return;
    node.cost = cost;
    node.previous = from;
    _frontier.emplace(cost + Distance(cell.Middle(), _goal.Middle()), cell);
  }

  void Expand(Cell cell) {
    // A cell reached again more cheaply is in the frontier twice; the cheaper entry comes out
    // first and the other stops here.
    if (std::exchange(NodeOf(cell).expanded, true)) return;
    const float cost = NodeOf(cell).cost;
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
      for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        // A diagonal step never cuts the corner of a wall.
        if (!NodeOf({x, cell.y}).open || !NodeOf({cell.x, y}).open) continue;
        Reach({x, y}, cell, cost + Distance(cell.Middle(), Cell{x, y}.Middle()));
      }
    }
  }

  std::vector<Vec2> Waypoints() {
    std::vector<Vec2> points;
    if (Cell::At(_request.to) == _goal) points.push_back(_request.to);
    for (Cell cell = _goal;; cell = NodeOf(cell).previous) {
      points.push_back(cell.Middle());
      if (cell == _start) break;
    }
    std::ranges::reverse(points);

    // Only the points at which the way has to turn are kept.
    std::vector<Vec2> turns;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      // A point stays when the last one kept has no clear line to the point after it. If `from`
      // has one to A and B but not to C, A is dropped, B is kept, and the next lines start from B.
      if (!IsWideAndClear(turns.empty() ? _request.from : turns.back(), points[i + 1])) turns.push_back(points[i]);
    }
    turns.push_back(points.back());
    return turns;
  }

  bool IsWideAndClear(Vec2 from, Vec2 to) const {
    const Vec2 along = Normalized(to - from), aside = Vec2{-along.y, along.x} * kClearance;
    return _physics.IsLineClear(from + aside, to + aside) && _physics.IsLineClear(from - aside, to - aside);
  }

  const Physics& _physics;
  // Not owned: used only while BeginFrame holds the request locked.
  PathRequest& _request;
  Cell _start, _goal;
  std::unordered_map<uint32_t, Node> _nodes;
  std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> _frontier;
  int _expanded = 0;
};

PathFinder::PathFinder(World& world) : _world(world) {}

PathFinder::~PathFinder() = default;

std::shared_ptr<PathRequest> PathFinder::Request(Vec2 from, Vec2 to) {
  const auto request = std::make_shared<PathRequest>(PathRequest{from, to});
  _queue.push_back(request);
  return request;
}

void PathFinder::BeginFrame() {
  for (int budget = kMostCellsPerFrame; !_queue.empty(); _queue.pop_front()) {
    if (const auto request = _queue.front().lock()) {
      if (!_search) _search = std::make_unique<Search>(_world.GetPhysics(), *request);
      if (!_search->Continue(budget)) return;
      request->complete = true;
    }
    // Dropped for a cancelled request as well, or the next one would take over a search bound to
    // the old.
    _search = nullptr;
  }
}

}  // namespace morvane
