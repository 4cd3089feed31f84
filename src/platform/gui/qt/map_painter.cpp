/*
 * Draws a map in world pixels by two routes. The ground is cut into chunks on a grid fixed to the
 * map, each requested from the stage's bitmap cache by its place and animation phase; standing
 * tiles go to the visitor one at a time. Both routes find their cells with CellsUnder, walk them
 * with ForTiles, which picks the animation frame, and get pictures from Tile. A survey paints the
 * standing layers into its chunks as well and leaves animated tiles at their own cell.
 */
#include "platform/gui/qt/map_painter.h"

#include <QPainter>

#include "platform/gui/display.h"
#include "platform/gui/qt/stage.h"

namespace morvane {
namespace {

constexpr int kChunkCells = 6;
constexpr int kSurveyChunkCells = 24;
// How many cells beyond its own a tile's picture may reach.
constexpr int kFlatReach = 3;
constexpr int kStandingReach = 7;

// Wraps the time into one loop, then uses up the frames' lengths in turn. With frames of 0.2 and
// 0.3 seconds, time 1.25 leaves 0.25, which outlasts the first frame and ends in the second. If
// the lengths add up to 0, the last frame is taken. There must be at least one frame, which
// ForTiles checks.
int FrameAt(const std::vector<TileMap::AnimationFrame>& frames, double time) {
  double length = 0;
  for (const auto& frame : frames) length += frame.seconds;
  double left = length > 0 ? std::fmod(time, length) : 0;
  for (const auto& frame : frames) {
    left -= frame.seconds;
    if (left < 0) return frame.cell;
  }
  return frames.back().cell;
}

QRect Grown(const QRect& rect, int by) { return rect.adjusted(-by, -by, by, by); }

}  // namespace

QPoint WorldPixel(Vec2 point, int pixelsPerUnit) { return (QPointF(point.x, -point.y) * pixelsPerUnit).toPoint(); }

MapPainter::MapPainter(Stage& stage, const TileMap& map, int pixelsPerUnit, bool survey)
    : _stage(stage), _map(map), _pixelsPerUnit(pixelsPerUnit), _survey(survey) {}

// The map's origin is its top left corner in the world, where y points up, hence the opposite
// signs. At 32 pixels a unit and an origin of (-10, 5), world pixel (-320, -160) is unit (-10, -5)
// and so cell (0, 0). Cells that are only partly covered count too, and the result is empty when
// the map is out of view.
QRect MapPainter::CellsUnder(const QRect& worldPixels, int margin) const {
  const QRectF units(QPointF(worldPixels.topLeft()) / _pixelsPerUnit, QSizeF(worldPixels.size()) / _pixelsPerUnit);
  const QRect cells = units.translated(-_map.originX, _map.originY).toAlignedRect();
  return Grown(cells, margin) & QRect(0, 0, _map.width, _map.height);
}

template <class Each>
void MapPainter::ForTiles(const TileMap::Layer& layer, const QRect& cells, Each&& each) const {
  const QRect inside = cells & QRect(0, 0, _map.width, _map.height);
  for (int row = inside.top(); row <= inside.bottom(); ++row) {
    for (int column = inside.left(); column <= inside.right(); ++column) {
      const std::uint32_t tile = layer.cells[row * _map.width + column];
      if (tile == 0) continue;
      const TileMap::Tileset& tileset = _map.TilesetOf(tile);
      // Tile numbers run on across tilesets: number 105 in a set whose first tile is 101 is its
      // cell 4.
      int cell = static_cast<int>((tile & TileMap::kTileMask) - tileset.firstTile);
      if (const auto animation = tileset.animations.find(cell);
          !_survey && animation != tileset.animations.end() && !animation->second.empty()) {
        cell = FrameAt(animation->second, _stage.Time());
      }
      each(tileset, cell, tile & ~TileMap::kTileMask, _map.CellCentre(column, row) + layer.offset);
    }
  }
}

BitmapPtr MapPainter::Tile(const TileMap::Tileset& tileset, int cell, std::uint32_t flags, float opacity) {
  // Each of the eight ways to flip a tile is a turn, with or without a mirroring before it.
  constexpr std::pair<bool, int> kFlips[] = {{false, 0}, {true, 90},   {true, 180},  {false, 90},
                                             {true, 0},  {false, 270}, {false, 180}, {true, 270}};
  constexpr int kFlagsShift = 29;
  const SpriteSheet* sheet = _stage.display.Sprites().FindSheet(tileset.sheet);
  if (!sheet) return nullptr;
  // The top three bits select one of the eight entries: only the highest bit set gives index 4, a
  // plain mirroring.
  const auto [mirrored, degrees] = kFlips[flags >> kFlagsShift];
  const qreal zoom = static_cast<qreal>(_pixelsPerUnit) / kPixelsPerUnit;
  return _stage.sprites.Cell(*sheet, cell, {zoom, mirrored, degrees, qRgba(255, 255, 255, qRound(opacity * 255))});
}

// Equal for two moments exactly when the flat layers look the same at both.
std::size_t MapPainter::AnimationPhase(const QRect& cells) const {
  std::size_t phase = 0;
  if (_survey) return phase;
  for (const TileMap::Layer& layer : _map.layers) {
    if (layer.standing) continue;
    ForTiles(layer, Grown(cells, 1), [&](const auto&, int cell, auto, Vec2) { phase = phase * 1000003 + cell; });
  }
  return phase;
}

Bitmap MapPainter::PaintChunk(const QRect& cells) {
  // The chunk's top left in world pixels. Shifting the painter back by it lets the tiles below be
  // placed in world pixels, and the bitmap keeps it as its corner.
  const QPoint corner = (cells.topLeft() + QPoint(_map.originX, -_map.originY)) * _pixelsPerUnit;
  Bitmap chunk{QImage(cells.size() * _pixelsPerUnit, QImage::Format_RGB32), corner};
  chunk.image.fill(_stage.color());
  QPainter painter(&chunk.image);
  painter.translate(-corner);
  for (const TileMap::Layer& layer : _map.layers) {
    if (layer.standing && !_survey) continue;
    // Tiles outside the chunk are painted too where their pictures reach into it; otherwise they
    // would be cut off at the chunk's border.
    const QRect around = Grown(cells, layer.standing ? kStandingReach : kFlatReach);
    ForTiles(layer, around, [&](const auto& tileset, int cell, std::uint32_t flags, Vec2 position) {
      const BitmapPtr tile = Tile(tileset, cell, flags, layer.opacity);
      if (tile) painter.drawImage(WorldPixel(position, _pixelsPerUnit) + tile->corner, tile->image);
    });
  }
  painter.end();
  return chunk;
}

void MapPainter::VisitGround(const QRect& worldPixels, const Visit& visit) {
  const int side = _survey ? kSurveyChunkCells : kChunkCells;
  const QRect shown = CellsUnder(worldPixels, 0);
  if (shown.isEmpty()) return;
  // Integer division snaps to the chunk grid: with a side of 6, row 8 starts at 6. The chunks
  // therefore stay the same ones while the view scrolls.
  for (int top = shown.top() / side * side; top <= shown.bottom(); top += side) {
    for (int left = shown.left() / side * side; left <= shown.right(); left += side) {
      const QRect cells = QRect(left, top, side, side) & QRect(0, 0, _map.width, _map.height);
      visit(_stage.bitmaps.Get([&] { return PaintChunk(cells); }, kGroundBitmap, QByteArrayView(_map.path), left, top,
                               _pixelsPerUnit, AnimationPhase(cells)),
            {}, 0);
    }
  }
}

void MapPainter::VisitStanding(const QRect& worldPixels, const Visit& visit, const Fade& fade) {
  const QRect cells = CellsUnder(worldPixels, kStandingReach);
  for (const TileMap::Layer& layer : _map.layers) {
    if (!layer.standing) continue;
    ForTiles(layer, cells, [&](const auto& tileset, int cell, std::uint32_t flags, Vec2 position) {
      BitmapPtr tile = Tile(tileset, cell, flags, layer.opacity);
      if (!tile) return;
      const QPoint at = WorldPixel(position, _pixelsPerUnit);
      if (fade) {
        const QPoint corner = at + tile->corner;
        const float unit = 1.0f / static_cast<float>(_pixelsPerUnit);
        const QSize size = tile->image.size();
        // A world box starts at its lower edge, so y comes from the picture's bottom pixel,
        // negated. At 32 pixels a unit, a corner at y -96 and a height of 64 give a bottom at 1
        // and a height of 2.
        const Rect bounds{static_cast<float>(corner.x()) * unit, -static_cast<float>(corner.y() + size.height()) * unit,
                          static_cast<float>(size.width()) * unit, static_cast<float>(size.height()) * unit};
        if (const float opacity = fade(bounds, position.y); opacity < 1)
          tile = Tile(tileset, cell, flags, layer.opacity * opacity);
      }
      if (tile) visit(tile, at, position.y);
    });
  }
}

}  // namespace morvane
