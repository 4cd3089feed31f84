/*
 * Paints the survey chunks around the camera, dims them, lays the marks on top and finally cuts
 * the chart to rounded corners. The picture is built afresh on each call, and while the item is
 * visible every advance of the stage asks for an update, so the chart follows the camera and the
 * marks.
 */
#include "platform/gui/qt/minimap_item.h"

#include <QPainter>

#include "platform/gui/display.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/map_painter.h"
#include "platform/gui/qt/stage.h"

namespace morvane {
namespace {

// Fetches the cell in its default style just to measure it, then scales its longer side to `side`:
// a picture of 24 by 48 with a side of 24 gets zoom 0.5.
const QImage& Icon(SpritePainter& painter, const Sprite& sprite, qreal side) {
  constexpr QRgb kOutline = 0xffd4453a;
  const QSize whole = painter.Cell(*sprite.sheet, sprite.cells.front(), {})->image.size();
  const CellStyle style{.zoom = side / std::max(whole.width(), whole.height()), .outline = kOutline};
  return painter.Cell(*sprite.sheet, sprite.cells.front(), style)->image;
}

}  // namespace

void MinimapItem::componentComplete() {
  BitmapItem::componentComplete();
  connect(&Stage::Of(*this), &Stage::advanced, this, [this] {
    if (isVisible()) update();
  });
}

BitmapPtr MinimapItem::Picture(Stage& stage, QSize pixels) {
  constexpr qreal kLayoutPixelsPerUnit = 4;
  const Canvas& canvas = stage.display.GetCanvas();
  // Rounded up to an even number, so that half a unit is still a whole number of pixels: at zoom
  // 1.3, 5.2 becomes 6.
  const int pixelsPerUnit = 2 * qCeil(kLayoutPixelsPerUnit * stage.Zoom() / 2);
  const QRect view(WorldPixel(canvas.camera, pixelsPerUnit) - QPoint(pixels.width() / 2, pixels.height() / 2), pixels);

  QImage chart(pixels, QImage::Format_RGB32);
  chart.fill(stage.color());
  QPainter painter(&chart);
  painter.translate(-view.topLeft());
  for (const TileMap* map : canvas.Maps()) {
    MapPainter(stage, *map, pixelsPerUnit, true).VisitGround(view, [&](const BitmapPtr& chunk, QPoint, float) {
      painter.drawImage(chunk->corner, chunk->image);
    });
  }
  // Dimmed, so that the marks stand out.
  painter.fillRect(view, QColor(20, 14, 28, 60));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(stage.color(), stage.Zoom()));
  std::vector<MinimapMark> marks = canvas.Marks();
  // Higher orders are painted later and so end up on top; equal ones keep the canvas's order.
  std::ranges::stable_sort(marks, {}, &MinimapMark::order);
  for (const MinimapMark& mark : marks) {
    const qreal radius = mark.radius * stage.Zoom();
    const QPoint at = WorldPixel(mark.position, pixelsPerUnit);
    if (mark.sprite) {
      const QImage& icon = Icon(stage.sprites, *mark.sprite, 2 * radius);
      painter.drawImage(at - icon.rect().center(), icon);
    } else {
      painter.setBrush(ToQt(mark.color));
      painter.drawEllipse(QPointF(at), radius, radius);
    }
  }
  // The chart must be finished before the same painter begins on the result and uses the chart as
  // its brush.
  painter.end();

  auto result = std::make_shared<Bitmap>(Bitmap{BlankImage(pixels), {}});
  painter.begin(&result->image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(chart);
  painter.drawRoundedRect(chart.rect(), _radius * stage.Zoom(), _radius * stage.Zoom());
  return result;
}

}  // namespace morvane
