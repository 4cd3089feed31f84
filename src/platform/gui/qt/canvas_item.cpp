/*
 * Draws the game world beneath the layouts and turns presses on it into world points. Compose
 * turns the maps and the canvas's items into a list of quads, each a bitmap with a target in view
 * pixels, sorted by depth. Qt then calls updatePaintNode, which matches that list to a row of
 * image nodes, after merging it into one picture under the software renderer. Presses go the other
 * way, from item units through device pixels to the world, and wait in Input for the next frame.
 */
#include "platform/gui/qt/canvas_item.h"

#include <QPainter>
#include <QSGImageNode>

#include "platform/gui/display.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/map_painter.h"
#include "platform/gui/qt/overlay_painter.h"
#include "platform/gui/qt/stage.h"

namespace morvane {
namespace {

// Nothing that stands further than this outside the view reaches into it.
constexpr float kReach = 6;
constexpr std::pair kGroundDepth{-1, 0};

// Pairs compare the layer first, and the order only within a layer.
std::pair<int, int> Depth(DrawLayer layer, int order) { return {static_cast<int>(layer), order}; }

// Every angle and every opacity is a bitmap of its own, so they go in steps.
int Stepped(float degrees) {
  constexpr int kStep = 5;
  // The second remainder brings negative angles into 0 to 355: -7 rounds to -5 and becomes 355,
  // while 358 rounds to 360 and becomes 0.
  return (qRound(degrees / kStep) * kStep % 360 + 360) % 360;
}

QRgb Stepped(const Color& color) {
  constexpr float kSteps = 12;
  // Only the opacity is rounded, to twelfths, so anything below 1/24 vanishes entirely.
  return ToQt(SetAlpha(color, std::round(color.a * kSteps) / kSteps)).rgba();
}

}  // namespace

CanvasItem::CanvasItem(Stage& stage) : QQuickItem(stage.contentItem()), _stage(stage) {
  setFlag(ItemHasContents);
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

// World pixels do not depend on the camera; Place subtracts the corner of the view.
QPoint CanvasItem::PixelOf(Vec2 point) const { return WorldPixel(point, _stage.display.GetCanvas().PixelsPerUnit()); }

qreal CanvasItem::Zoom() const {
  return static_cast<qreal>(_stage.display.GetCanvas().PixelsPerUnit()) / kPixelsPerUnit;
}

void CanvasItem::Compose() {
  const Canvas& canvas = _stage.display.GetCanvas();
  const QSize pixels = (size() * _stage.effectiveDevicePixelRatio()).toSize();
  // Puts the camera in the middle: a view of 1280 by 720 starts 640 pixels left of it and 360
  // above.
  _view = {PixelOf(canvas.camera) - QPoint(pixels.width() / 2, pixels.height() / 2), pixels};
  _quads.clear();

  for (const TileMap* map : canvas.Maps()) {
    MapPainter painter(_stage, *map, canvas.PixelsPerUnit());
    painter.VisitGround(_view, [this](const BitmapPtr& chunk, QPoint at, float) { Place(chunk, at, kGroundDepth); });
    // A tree or a house in front of one's own hero turns see-through as a figure does.
    painter.VisitStanding(
        _view,
        [this](const BitmapPtr& tile, QPoint at, float y) {
          Place(tile, at, Depth(DrawLayer::Figures, DepthOrder(y)));
        },
        [&canvas](const Rect& bounds, float y) { return canvas.Opacity(bounds, DepthOrder(y)); });
  }
  const auto add = [&](const auto& item) {
    if (canvas.InView(item.position, kReach)) Add(item);
  };
  for (const Canvas::Item& item : canvas.Items()) std::visit(add, item);
  // Stable, so that quads of equal depth keep the order in which they were placed. A bar relies on
  // this to have its gauge over its track.
  std::ranges::stable_sort(_quads, {}, &Quad::depth);
  // An empty list still needs a repaint when something was shown before, or the old picture would
  // stay.
  if (!_quads.empty() || !_shown.empty()) update();
}

void CanvasItem::Add(const SpriteDraw& sprite) {
  if (!sprite.sprite || sprite.scale <= 0 || sprite.frame < 0 || sprite.frame >= std::ssize(sprite.sprite->cells))
    return;
  // A picture of many times its size would take too long to draw afresh, so it is stretched the rest of the way.
  constexpr float kLargestDrawn = 1.5f;
  // At scale 4 the cell is drawn at 1.5, and Place stretches it by the remaining 2.67.
  const qreal drawn = std::min(sprite.scale, kLargestDrawn);
  const CellStyle style{Zoom() * drawn, sprite.mirrored, Stepped(sprite.degrees), Stepped(sprite.tint),
                        sprite.outline.a > 0 ? ToQt(sprite.outline).rgba() : 0};
  Place(_stage.sprites.Cell(*sprite.sprite->sheet, sprite.sprite->cells[sprite.frame], style), PixelOf(sprite.position),
        Depth(sprite.layer, sprite.order), sprite.scale / drawn);
}

void CanvasItem::Add(const TextDraw& text) {
  if (text.text.empty()) return;
  const BitmapPtr& words = TextBitmap(_stage.bitmaps, text, Zoom());
  QPoint at = PixelOf(text.position);
  if (text.icon) {
    const SpriteSheet& sheet = *text.icon->sheet;
    const int side = qRound(1.3 * text.size * Zoom());
    const CellStyle style{.zoom = static_cast<qreal>(side) / sheet.cellHeight, .tint = Stepped(text.iconTint)};
    // Moving the anchor by half the icon keeps icon and words centred together. Words from -50 to
    // 50 with an icon of 20 shift to -40 to 60, and the icon's own point lands at -50.
    at.rx() += side / 2;
    Place(_stage.sprites.Cell(sheet, text.icon->cells.front(), style),
          at + QPoint(words->corner.x() - side / 2, -side / 2), Depth(text.layer, text.order));
  }
  Place(words, at, Depth(text.layer, text.order));
}

void CanvasItem::Add(const BarDraw& bar) {
  const auto depth = Depth(bar.layer, bar.order);
  Place(TrackBitmap(_stage.bitmaps, bar, Zoom()), PixelOf(bar.position), depth);
  if (bar.fill > 0)
    Place(GaugeBitmap(_stage.bitmaps, bar, Zoom()), PixelOf(bar.position), depth, 1, std::min(bar.fill, 1.0f));
}

void CanvasItem::Add(const RingDraw& ring) {
  Place(RingBitmap(_stage.bitmaps, ring, Zoom()), PixelOf(ring.position), Depth(DrawLayer::Floor, 1));
}

void CanvasItem::Place(const BitmapPtr& bitmap, QPoint worldPixel, std::pair<int, int> depth, qreal scale, qreal fill) {
  // Fill crops from the right and rounds up, so a sliver still shows: 0.3 of 41 pixels gives 13.
  const QSize source(qCeil(bitmap->image.width() * fill), bitmap->image.height());
  const QRect target(worldPixel + bitmap->corner * scale, source * scale);
  // Quads outside the view are dropped here. Those kept share ownership of their bitmap, which
  // stops the cache from forgetting it while it is listed.
  if (target.intersects(_view)) _quads.push_back({bitmap, target.translated(-_view.topLeft()), source, depth});
}

// Qt's software renderer works out what every node hides of every other, which for a crowd costs more than painting it.
void CanvasItem::Flatten() {
  // A new bitmap for every frame, because a bitmap makes its texture once and would go on showing
  // the first image.
  auto whole = std::make_shared<Bitmap>(Bitmap{QImage(_view.size(), QImage::Format_RGB32), {}});
  whole->image.fill(_stage.color());
  QPainter painter(&whole->image);
  for (const Quad& quad : _quads) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quad.target.size() != quad.source);
    painter.drawImage(quad.target, quad.bitmap->image, {{}, quad.source});
  }
  // Leaves a single quad, so a repaint without a new Compose does not flatten again.
  _quads = {{whole, whole->image.rect(), _view.size(), kGroundDepth}};
}

QSGNode* CanvasItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (_quads.size() > 1 && _stage.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) Flatten();
  QSGNode* root = old ? old : new QSGNode;
  const qreal ratio = _stage.effectiveDevicePixelRatio();
  QSGNode* next = root->firstChild();
  for (const Quad& quad : _quads) {
    auto* node = next ? static_cast<QSGImageNode*>(next) : _stage.createImageNode();
    QSGTexture* texture = quad.bitmap->TextureFor(_stage);
    // Each setter marks the node as changed, so unchanged values are left alone and cost no redraw
    // work.
    if (node->texture() != texture) node->setTexture(texture);
    const QRectF source({}, quad.source);
    if (node->sourceRect() != source) node->setSourceRect(source);
    // Targets are in device pixels, while nodes are placed in the item's units.
    const QRectF target(QPointF(quad.target.topLeft()) / ratio, QSizeF(quad.target.size()) / ratio);
    if (node->rect() != target) node->setRect(target);
    const auto filtering = quad.target.size() == quad.source ? QSGTexture::Nearest : QSGTexture::Linear;
    if (node->filtering() != filtering) node->setFiltering(filtering);
    if (!next) root->appendChildNode(node);
    // Null after a newly appended node, so the quads that follow get new nodes too. Whatever old
    // nodes remain after the loop are surplus and are deleted.
    next = node->nextSibling();
  }
  while (next) delete std::exchange(next, next->nextSibling());
  // Keeps these bitmaps alive until the next paint, since the nodes point to their textures
  // without owning them. It also means that a new texture cannot take the address of one still
  // shown, which the comparison above depends on.
  _shown = _quads;
  return root;
}

void CanvasItem::mousePressEvent(QMouseEvent* event) { Press(event->position()); }

void CanvasItem::touchEvent(QTouchEvent* event) {
  for (const QEventPoint& finger : event->points()) {
    // Qt delivers a press twice when another finger moves in the same event.
    const bool pressed = finger.state() == QEventPoint::Pressed;
    // A repeated delivery carries the timestamp already stored for that finger, and is skipped.
    if (pressed && std::exchange(_lastPresses[finger.id()], event->timestamp()) != event->timestamp())
      Press(finger.position());
    // Finger ids can be used again, so a lifted finger leaves no entry behind.
    if (finger.state() == QEventPoint::Released) _lastPresses.erase(finger.id());
  }
}

void CanvasItem::Press(QPointF point) {
  // Leaves a text field, if one has the keys.
  forceActiveFocus();
  // The canvas counts in device pixels: at a ratio of 2, the point (100, 50) becomes (200, 100).
  const QPointF pixel = point * _stage.effectiveDevicePixelRatio();
  const Vec2 onScreen{static_cast<float>(pixel.x()), static_cast<float>(pixel.y())};
  _stage.display.GetInput().PressWorld(_stage.display.GetCanvas().ToWorld(onScreen));
}

}  // namespace morvane
