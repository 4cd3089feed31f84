/*
 * Each public function describes its drawing with the point it belongs to at the origin, and hands
 * the cache a paint function along with the values that identify the bitmap. Painted allocates the
 * image around the drawing's area and records its top left as the corner, which is how a caller
 * can line the bitmap up with that point again. Opacity is applied either through the colours
 * painted with or, where an outline is involved, by Faded at the end.
 */
#include "platform/gui/qt/overlay_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/qt/convert.h"

namespace morvane {
namespace {

constexpr QRgb kInk = 0xff1d1420;

// A transparent bitmap that covers `area`, painted in the coordinates of `area`.
template <class Paint>
Bitmap Painted(const QRectF& area, Paint&& paint) {
  // Rounds outwards to whole pixels, so that no edge is lost: an area from (-3.4, -10.2) to (3.4,
  // 2.1) becomes 8 by 14 pixels with its corner at (-4, -11).
  const QRect whole = area.toAlignedRect();
  Bitmap result{BlankImage(whole.size()), whole.topLeft()};
  QPainter painter(&result.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.translate(-whole.topLeft());
  paint(painter);
  painter.end();
  return result;
}

QFont FontOf(const TextDraw& text, qreal zoom) {
  constexpr int kLeastLegible = 10;
  QFont font("Lato");
  // Small texts stop shrinking here: size 8 at zoom 1 is still set at 10 pixels.
  font.setPixelSize(std::max(kLeastLegible, qRound(text.size * zoom)));
  font.setWeight(text.style == TextDraw::Style::Bubble ? QFont::Medium : QFont::Bold);
  return font;
}

// Makes the whole bitmap, outline and all, only as opaque as `alpha`.
Bitmap Faded(Bitmap bitmap, float alpha) {
  if (alpha >= 1) return bitmap;
  QPainter painter(&bitmap.image);
  // This mode keeps the image's colours and scales their alpha by that of the fill, so the black
  // itself never shows.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.fillRect(bitmap.image.rect(), QColor(0, 0, 0, qRound(255 * std::max(alpha, 0.0f))));
  return bitmap;
}

// Centres the words on the origin, with the font's descent resting on it. The outline is an
// eleventh of the font's size but at least one pixel, so 22 pixels get an edge of 2.
Bitmap OutlinedText(const TextDraw& text, qreal zoom) {
  const QFont font = FontOf(text, zoom);
  const QFontMetricsF metrics(font);
  const QString words = ToQt(text.text);
  const qreal halfWidth = std::ceil(metrics.horizontalAdvance(words) / 2);
  const qreal edge = std::max(1.0, font.pixelSize() / 11.0);
  QPainterPath letters;
  letters.addText(-halfWidth, -std::round(metrics.descent()), font, words);
  // Under the default odd-even rule, contours that overlap would leave holes in the letters.
  letters.setFillRule(Qt::WindingFill);
  return Faded(Painted(letters.boundingRect().adjusted(-edge, -edge, edge, edge),
                       [&](QPainter& painter) {
                         // A stroke is centred on the contour, so half of its double width falls
                         // outside. The fill must come second to cover the inner half.
                         painter.strokePath(letters,
                                            QPen(QColor(kInk), 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                         // Painted opaque, because Faded applies the text's alpha to letters and
                         // outline together; otherwise the ink would show through the letters.
                         painter.fillPath(letters, Readable(text.color.WithAlpha(1)));
                       }),
               text.color.a);
}

Bitmap Bubble(const TextDraw& text, qreal zoom) {
  constexpr int kFlags = Qt::AlignHCenter | Qt::TextWordWrap;
  const QFont font = FontOf(text, zoom);
  const qreal pad = 7 * zoom;
  const qreal widest = 16.0 * font.pixelSize();
  const QString words = ToQt(text.text);
  const QFontMetricsF metrics(font);
  int flags = kFlags;
  // A word too long for the line can't be broken by word wrapping and would stick out, so such a
  // text may break anywhere. Replacing the flags also drops the centring.
  if (metrics.boundingRect({0, 0, widest, 0}, flags, words).width() > widest) flags = Qt::TextWrapAnywhere;
  const QSizeF size = metrics.boundingRect({0, 0, widest, 0}, flags, words).size() + QSizeF(2, 0);
  // Stacks the parts upwards from the tip at the origin. At zoom 2, the pad is 14: the words end
  // at -22.4, the rounded body at -14, and the tail begins at -16.8. That overlap makes the two
  // shapes unite into a single outline.
  const QRectF box({-size.width() / 2, -size.height() - 1.6 * pad}, size);

  QPainterPath shape;
  shape.addRoundedRect(box.adjusted(-pad, -0.6 * pad, pad, 0.6 * pad), pad, pad);
  QPainterPath tail;
  tail.addPolygon(QList<QPointF>{{-pad, -1.2 * pad}, {pad, -1.2 * pad}, {0, 0}});
  shape |= tail;
  return Painted(shape.boundingRect().adjusted(-2, -2, 2, 2), [&](QPainter& painter) {
    painter.setPen(QPen(QColor(0x3a2418), 1.5 * zoom));
    painter.setBrush(QColor(0xfffaea));
    painter.drawPath(shape);
    painter.setFont(font);
    painter.drawText(box, flags, words);
  });
}

// The track and the gauge both start from this area, which keeps them aligned. Integer halves put
// a width of 7 at -3 to 3.
QRect BarArea(const BarDraw& bar, qreal zoom) {
  const QSize size = (QSizeF(bar.size.x, bar.size.y) * kPixelsPerUnit * zoom).toSize();
  return {QPoint(-size.width() / 2, -size.height() / 2), size};
}

}  // namespace

const BitmapPtr& TextBitmap(BitmapCache& cache, const TextDraw& text, qreal zoom) {
  return cache.Get(
      [&] { return text.style == TextDraw::Style::Bubble ? Bubble(text, zoom) : OutlinedText(text, zoom); },
      kTextBitmap, QByteArrayView(text.text), text.size * zoom, static_cast<int>(text.style), ToQt(text.color).rgba());
}

const BitmapPtr& TrackBitmap(BitmapCache& cache, const BarDraw& bar, qreal zoom) {
  const int edge = std::max(1, qRound(1.6 * zoom));
  // Larger than the bar by the edge on every side, so that a rim of the track stays visible around
  // a full gauge.
  const QRect area = BarArea(bar, zoom).adjusted(-edge, -edge, edge, edge);
  const auto paint = [&](QPainter& painter) {
    painter.setBrush(QColor(kInk));
    painter.drawRoundedRect(area, 2 * edge, 2 * edge);
  };
  return cache.Get([&] { return Faded(Painted(area, paint), bar.color.a); }, kTrackBitmap, area.width(), area.height(),
                   qRound(bar.color.a * 255));
}

const BitmapPtr& GaugeBitmap(BitmapCache& cache, const BarDraw& bar, qreal zoom) {
  const QRect area = BarArea(bar, zoom);
  const QColor color = ToQt(bar.color);
  const auto paint = [&](QPainter& painter) {
    // Adds the height to the top because QRect's bottom() is one pixel short of the true edge.
    QLinearGradient gradient(0, area.top(), 0, area.top() + area.height());
    gradient.setStops({{0, color.lighter(140)}, {0.45, color}, {1, color.darker(135)}});
    painter.setBrush(gradient);
    painter.drawRoundedRect(area, 1.5 * zoom, 1.5 * zoom);
  };
  return cache.Get([&] { return Painted(area, paint); }, kGaugeBitmap, area.width(), area.height(), color.rgba());
}

// Paints a circle squashed to 0.45 of its height, the gradient with it. For a radius of 100, the
// band is solid from 82 to 92 sideways, fades out on both sides, and fills a bitmap 200 wide and
// 90 high. The radius is kept at 1 or more so that the gradient has an extent.
const BitmapPtr& RingBitmap(BitmapCache& cache, const RingDraw& ring, qreal zoom) {
  constexpr qreal kFlattening = 0.45;
  const int radius = std::max(1, qRound(ring.radius * kPixelsPerUnit * zoom));
  const QColor color = ToQt(ring.color);
  // Fades to the ring's own colour at no alpha, so the soft edges keep their hue.
  const auto faded = [&](float share) { return ToQt(ring.color.WithAlpha(ring.color.a * share)); };
  const auto paint = [&](QPainter& painter) {
    QRadialGradient gradient({0, 0}, radius);
    gradient.setStops({{0.3, faded(0)}, {0.76, faded(0.35f)}, {0.82, color}, {0.92, color}, {1, faded(0)}});
    painter.scale(1, kFlattening);
    painter.setBrush(gradient);
    painter.drawEllipse(QPoint(), radius, radius);
  };
  const QRectF area(-radius, -radius * kFlattening, 2 * radius, 2 * radius * kFlattening);
  return cache.Get([&] { return Painted(area, paint); }, kRingBitmap, radius, color.rgba());
}

}  // namespace morvane
