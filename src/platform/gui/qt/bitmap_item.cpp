/*
 * Shows a bitmap from the derived class in one scene graph node, made for the item's size in
 * screen pixels. Changes of size, visibility, fill or stage zoom request a repaint, which asks for
 * the picture again.
 */
#include "platform/gui/qt/bitmap_item.h"

#include <QSGImageNode>

#include "platform/gui/qt/stage.h"

namespace morvane {

BitmapItem::BitmapItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connect(this, signal, this, &QQuickItem::update);
  }
  connect(this, &BitmapItem::changed, this, &QQuickItem::update);
}

void BitmapItem::componentComplete() {
  QQuickItem::componentComplete();
  connect(&Stage::Of(*this), &Stage::zoomChanged, this, &QQuickItem::update);
}

QSGNode* BitmapItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  Stage& stage = Stage::Of(*this);
  const qreal zoom = stage.Zoom();
  const QSize pixels = (size() * zoom).toSize();
  // The old texture has to last until the node has let go of it.
  const BitmapPtr before = _shown;
  _shown = isVisible() && !pixels.isEmpty() && _fill > 0 ? Picture(stage, pixels) : nullptr;
  if (!_shown) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  // Fill cuts the picture off and does not squeeze it: 0.25 of 100 pixels shows the left 25.
  const QSizeF shown(std::ceil(_shown->image.width() * std::min(_fill, 1.0)), _shown->image.height());
  node->setTexture(_shown->TextureFor(*window()));
  // Unrotated, bitmap and screen pixels match one to one and need no smoothing.
  node->setFiltering(rotation() == 0 ? QSGTexture::Nearest : QSGTexture::Linear);
  node->setSourceRect({{}, shown});
  // Back from pixels to item units: 60 pixels at zoom 1.5 are 40 units.
  node->setRect({QPointF(Anchor(pixels) + _shown->corner) / zoom, shown / zoom});
  return node;
}

}  // namespace morvane
