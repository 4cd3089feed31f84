/*
 * Draws sprite cells on demand and keeps them in the shared bitmap cache. Cell has a plain cell
 * made by Rasterise, which renders it from the sheet's SVG; a tinted or outlined one goes to
 * Recolor, which first asks Cell for the plain picture and then works on a copy. A bitmap's corner
 * places its top left pixel relative to the pivot, so whatever trims or widens an image has to
 * move the corner with it.
 */
#include "platform/gui/qt/sprite_painter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <numbers>

namespace morvane {
namespace {

constexpr QRgb kUntinted = CellStyle{}.tint;

// Premultiplying the tint lets its alpha fade the colors along with the opacity: 0x80ffffff
// becomes 0x80808080, which turns an opaque white pixel into 0x80808080.
void Multiply(QImage& image, QRgb tint) {
  const QRgb factor = qPremultiply(tint);
  for (int y = 0; y < image.height(); ++y) {
    // The non-const scanLine() detaches the image first, so a cached picture that shares these
    // pixels keeps its own colors.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
      *pixel = qRgba(qRed(*pixel) * qRed(factor) / 255, qGreen(*pixel) * qGreen(factor) / 255,
                     qBlue(*pixel) * qBlue(factor) / 255, qAlpha(*pixel) * qAlpha(factor) / 255);
    }
  }
}

// A solid line around the picture's silhouette and a fainter glow beyond it.
Bitmap Outlined(const Bitmap& plain, QRgb color, qreal zoom) {
  constexpr int kDirections = 8;
  const qreal line = std::max(1.0, 1.4 * zoom);
  // Leaves room for the farthest stamp: at zoom 1 the line is 1.4, the glow reaches 2.8 and the
  // margin is 3.
  const int margin = static_cast<int>(std::ceil(2 * line));
  QImage silhouette = plain.image;
  QPainter stain(&silhouette);
  stain.setCompositionMode(QPainter::CompositionMode_SourceIn);
  stain.fillRect(silhouette.rect(), QColor::fromRgba(color));
  stain.end();

  Bitmap result{BlankImage(plain.image.size() + 2 * QSize(margin, margin)), plain.corner - QPoint(margin, margin)};
  QPainter painter(&result.image);
  painter.translate(margin, margin);
  for (const auto& [reach, opacity] : {std::pair{2 * line, 0.12}, std::pair{line, 0.8}}) {
    painter.setOpacity(opacity);
    for (int step = 0; step < kDirections; ++step) {
      const qreal angle = 2 * std::numbers::pi * step / kDirections;
      painter.drawImage((reach * QPointF(std::cos(angle), std::sin(angle))).toPoint(), silhouette);
    }
  }
  painter.setOpacity(1);
  painter.drawImage(0, 0, plain.image);
  painter.end();
  return result;
}

}  // namespace

SpritePainter::SpritePainter(BitmapCache& cache) : _cache(cache) {}
SpritePainter::~SpritePainter() = default;

const BitmapPtr& SpritePainter::Cell(const SpriteSheet& sheet, int cell, const CellStyle& style) {
  const bool plain = style.tint == kUntinted && style.outline == 0;
  return _cache.Get([&] { return plain ? Rasterise(sheet, cell, style) : Recolor(sheet, cell, style); }, kCellBitmap,
                    &sheet, cell, style.zoom, int{style.mirrored}, style.degrees, style.tint, style.outline);
}

Bitmap SpritePainter::Rasterise(const SpriteSheet& sheet, int cell, const CellStyle& style) {
  auto& drawing = _drawings[&sheet];
  if (!drawing) drawing = std::make_unique<QSvgRenderer>(QString::fromStdString(sheet.image.string()));
  const QString id = 'f' + QString::number(cell);
  if (!drawing->elementExists(id)) return {BlankImage({}), {}};

  const int column = cell % sheet.columns, row = cell / sheet.columns;
  const QRectF frame(column * sheet.cellWidth, row * sheet.cellHeight, sheet.cellWidth, sheet.cellHeight);
  const QRectF bounds = drawing->boundsOnElement(id);
  if (bounds.isEmpty()) return {BlankImage({}), {}};
  QTransform toScreen;
  // The last call applies first: the pivot moves to the origin, then the cell is scaled and
  // mirrored, then turned. Screen y points down, hence the minus for anticlockwise.
  toScreen.rotate(-style.degrees).scale(style.mirrored ? -style.zoom : style.zoom, style.zoom);
  toScreen.translate(-frame.x() - sheet.pivotX, -frame.y() - sheet.pivotY);

  // Round caps and joins reach a little past the bounds. Rounding, not widening, keeps a tile exactly one cell.
  constexpr qreal kSlack = 3;
  const QRectF shown = toScreen.mapRect(bounds.adjusted(-kSlack, -kSlack, kSlack, kSlack) & frame);
  // QRect's bottom right corner is inclusive, hence the one taken off: edges at 10.4 and 58.4 give
  // pixels 10 to 57, which is 48 wide.
  const QRect area(shown.topLeft().toPoint(), shown.bottomRight().toPoint() - QPoint(1, 1));
  Bitmap result{BlankImage(area.size()), area.topLeft()};
  QPainter painter(&result.image);
  painter.translate(-area.topLeft());
  painter.setTransform(toScreen, true);
  drawing->render(&painter, id, bounds);
  painter.end();
  return result;
}

Bitmap SpritePainter::Recolor(const SpriteSheet& sheet, int cell, const CellStyle& style) {
  // Tint and outline stay at their defaults here, so this nested call ends in Rasterise and cannot
  // recurse again.
  const Bitmap& plain = *Cell(sheet, cell, {style.zoom, style.mirrored, style.degrees});
  Bitmap result = style.outline ? Outlined(plain, style.outline, style.zoom) : Bitmap{plain.image, plain.corner};
  // Tinting comes last and so colors the outline too.
  if (style.tint != kUntinted) Multiply(result.image, style.tint);
  return result;
}

}  // namespace morvane
