// Takes every click and every finger that nothing above it wants, so that none reaches what lies beneath.
#pragma once

#include <QQuickItem>

namespace morvane {

// The scrolling view that the item is in, or none.
QQuickItem* ScrollerAround(const QQuickItem& item);

class ShieldItem : public QQuickItem {
  Q_OBJECT

 public:
  explicit ShieldItem(QQuickItem* parent = nullptr);

 private:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void touchEvent(QTouchEvent* event) override { event->accept(); }
  void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
  void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
  void wheelEvent(QWheelEvent* event) override { event->setAccepted(!ScrollerAround(*this)); }
};

}  // namespace morvane
