// The base of layout items that show one bitmap made for their exact size on the screen.
#pragma once

#include <QQuickItem>

#include "platform/gui/qt/bitmap.h"

namespace morvane {

class Stage;

class BitmapItem : public QQuickItem {
  Q_OBJECT
  // The share of the width that is shown, from the left.
  Q_PROPERTY(qreal fill MEMBER _fill NOTIFY changed)

 public:
  explicit BitmapItem(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void changed();

 protected:
  // The picture for an item of `pixels`, standing on the item's top left corner; null for none.
  virtual BitmapPtr Picture(Stage& stage, QSize pixels) = 0;
  // Where the point that the picture stands on lies within the item, when not in that corner.
  virtual QPoint Anchor(QSize /*pixels*/) const { return {}; }

  void componentComplete() override;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  qreal _fill = 1;
  BitmapPtr _shown;
};

}  // namespace morvane
