// Turns cells of the SVG sprite sheets into bitmaps, each the first time it is needed in a given style.
#pragma once

#include <map>

#include "platform/core/sprite_index.h"
#include "platform/gui/qt/bitmap.h"

class QSvgRenderer;

namespace morvane {

struct CellStyle {
  qreal zoom = 1;  // Screen pixels for one of the sheet's.
  bool mirrored = false;
  int degrees = 0;  // Anticlockwise, after mirroring.
  QRgb tint = 0xffffffff;
  QRgb outline = 0;
};

class SpritePainter {
 public:
  explicit SpritePainter(BitmapCache& cache);
  ~SpritePainter();

  // The cell trimmed to what it shows, standing on the sheet's pivot.
  const BitmapPtr& Cell(const SpriteSheet& sheet, int cell, const CellStyle& style);

 private:
  Bitmap Rasterise(const SpriteSheet& sheet, int cell, const CellStyle& style);
  Bitmap Recolor(const SpriteSheet& sheet, int cell, const CellStyle& style);

  BitmapCache& _cache;
  std::map<const SpriteSheet*, std::unique_ptr<QSvgRenderer>> _drawings;
};

}  // namespace morvane
