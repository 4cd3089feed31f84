/*
 * Finds the nearest scrolling view around an item, and opts a shield in to the mouse, touch and
 * hover events that its handlers then accept.
 */
#include "platform/gui/qt/shield_item.h"

#include <QCursor>

namespace morvane {

QQuickItem* ScrollerAround(const QQuickItem& item) {
  QQuickItem* around = item.parentItem();
  while (around && !around->inherits("QQuickFlickable")) around = around->parentItem();
  return around;
}

ShieldItem::ShieldItem(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptTouchEvents(true);
  setAcceptHoverEvents(true);
  setCursor(Qt::ArrowCursor);
}

}  // namespace morvane
