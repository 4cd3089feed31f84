/*
 * Paints a rounded panel in layers, each over the last: shadow, rim, body, shine and trim. The
 * bitmap exceeds the item by a margin for shadow and rim, and its negative corner puts the body
 * back at the item's origin.
 */
#include "platform/gui/qt/plate_item.h"

#include <QPainter>

#include "platform/gui/qt/stage.h"

namespace morvane {
namespace {

QBrush Downwards(const QColor& top, const QColor& bottom, qreal height) {
  QLinearGradient gradient(0, 0, 0, height);
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

}  // namespace

PlateItem::PlateItem(QQuickItem* parent) : BitmapItem(parent) {
  for (const auto signal : {&PlateItem::colorChanged, &PlateItem::trimChanged, &PlateItem::radiusChanged}) {
    connect(this, signal, this, &QQuickItem::update);
  }
}

BitmapPtr PlateItem::Picture(Stage& stage, QSize pixels) {
  // Paint depends on exactly these values. A new property must join them, or plates that differ
  // only in it would share a bitmap.
  return stage.bitmaps.Get([&] { return Paint(pixels, stage.Zoom()); }, kPlateBitmap, pixels.width(), pixels.height(),
                           stage.Zoom(), _color.rgba(), _shade.rgba(), _trim.rgba(), _trimShade.rgba(), _rim.rgba(),
                           _trimWidth, _radius, _shine, _shadow);
}

Bitmap PlateItem::Paint(QSize pixels, qreal zoom) const {
  const int shadow = qRound(_shadow * zoom);
  const int drop = shadow / 3;
  const int margin = std::max(shadow + drop, _rim.alpha() > 0 ? qCeil(zoom) : 0);
  const QRectF body({}, pixels);
  const qreal radius = std::min({_radius * zoom, body.width() / 2, body.height() / 2});

  Bitmap result{BlankImage(pixels + 2 * QSize(margin, margin)), {-margin, -margin}};
  QPainter painter(&result.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(margin, margin);
  const auto outline = [&](qreal grow, qreal down = 0) {
    // The corners grow with the outline, which keeps the rings evenly spaced around the body.
    const qreal corner = std::max(radius + grow, 0.0);
    painter.drawRoundedRect(body.adjusted(-grow, down - grow, grow, down + grow), corner, corner);
  };
  const auto line = [&](const QBrush& brush, qreal width, qreal grow, qreal down = 0) {
    painter.setPen(QPen(brush, width));
    painter.setBrush(Qt::NoBrush);
    outline(grow, down);
  };

  // The rings begin inside the body because the shadow lies `drop` lower, which would otherwise
  // leave a gap under the bottom edge. A shadow of 9 has a drop of 3 and rings from -3 to 8, their
  // alpha falling from 150 to 1.
  for (int ring = -drop; ring < shadow; ++ring) {
    const qreal nearness = static_cast<qreal>(shadow - ring) / (shadow + drop);
    line(QColor(8, 4, 12, qRound(150 * nearness * nearness)), 1, ring + 0.5, drop);
  }
  // Reaches from one pixel inside the body to `zoom` outside; the body then covers the inner
  // pixel, so no seam shows.
  if (_rim.alpha() > 0) line(_rim, zoom + 1, (zoom - 1) / 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Downwards(_color, _shade, body.height()));
  outline(0);
  const qreal trim = _trimWidth > 0 ? std::max(1.0, _trimWidth * zoom) : 0;
  if (_shine > 0) {
    const QColor light = QColor::fromRgbF(1, 1, 1, static_cast<float>(_shine));
    // Lies directly inside the trim and fades out halfway down.
    line(Downwards(light, QColor(255, 255, 255, 0), body.height() / 2), zoom, -trim - zoom / 2);
  }
  // Moved inwards by half its width, so its outer side meets the body's edge.
  if (trim > 0) line(Downwards(_trim, _trimShade, body.height()), trim, -trim / 2);
  painter.end();
  return result;
}

}  // namespace morvane
