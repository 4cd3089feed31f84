/*
 * Writes the item's path, colours and thickness into an SVG and renders that to the requested
 * size, going through the stage's bitmap cache.
 */
#include "platform/gui/qt/glyph_item.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/gui/qt/stage.h"

namespace morvane {

BitmapPtr GlyphItem::Picture(Stage& stage, QSize pixels) {
  const QString drawing = QStringLiteral(R"(<svg viewBox="0 0 16 16"><path d="%1" stroke="%2" fill="%3" )"
                                         R"(stroke-width="%4" stroke-linecap="round" stroke-linejoin="round"/></svg>)")
                              .arg(_path, _color.name(), _filled ? _color.name() : "none", QString::number(_thickness));
  const auto paint = [&] {
    Bitmap result{BlankImage(pixels), {}};
    QPainter painter(&result.image);
    QSvgRenderer(drawing.toUtf8()).render(&painter);
    painter.end();
    return result;
  };
  // The drawing's text contains every property that shapes it, so text and size together identify
  // the bitmap.
  return stage.bitmaps.Get(paint, kGlyphBitmap, drawing, pixels.width(), pixels.height());
}

}  // namespace morvane
