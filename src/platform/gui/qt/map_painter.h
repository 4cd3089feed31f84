// Draws tile maps: the flat layers as square chunks that are kept, the standing ones tile by tile.
#pragma once

#include <functional>

#include "platform/core/tile_map.h"
#include "platform/gui/qt/bitmap.h"

namespace morvane {

class Stage;

// World pixels are world units times the pixels a unit, with y pointing down.
QPoint WorldPixel(Vec2 point, int pixelsPerUnit);

class MapPainter {
 public:
  // Given a bitmap, the world pixel it stands on, and the height of that point in the world.
  using Visit = std::function<void(const BitmapPtr&, QPoint, float)>;

  // Given the box in the world that a standing picture fills and the height it stands at, how opaque to draw it.
  using Fade = std::function<float(const Rect&, float)>;

  // A `survey` is a still picture that includes the standing layers.
  MapPainter(Stage& stage, const TileMap& map, int pixelsPerUnit, bool survey = false);

  void VisitGround(const QRect& worldPixels, const Visit& visit);
  void VisitStanding(const QRect& worldPixels, const Visit& visit, const Fade& fade = {});

 private:
  // The map's cells that lie under these world pixels, and `margin` more on every side.
  QRect CellsUnder(const QRect& worldPixels, int margin) const;
  // A layer's cells that are filled, with an animated tile replaced by its present frame.
  template <class Each>
  void ForTiles(const TileMap::Layer& layer, const QRect& cells, Each&& each) const;
  std::size_t AnimationPhase(const QRect& cells) const;
  Bitmap PaintChunk(const QRect& cells);
  BitmapPtr Tile(const TileMap::Tileset& tileset, int cell, std::uint32_t flags, float opacity);

  Stage& _stage;
  const TileMap& _map;
  int _pixelsPerUnit;
  bool _survey;
};

}  // namespace morvane
