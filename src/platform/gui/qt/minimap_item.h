// A small view of the ground around the camera, with the canvas's marks on it.
#pragma once

#include "platform/gui/qt/bitmap_item.h"

namespace morvane {

class MinimapItem : public BitmapItem {
  Q_OBJECT
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)

 public:
  explicit MinimapItem(QQuickItem* parent = nullptr) : BitmapItem(parent) {}

 private:
  void componentComplete() override;
  BitmapPtr Picture(Stage& stage, QSize pixels) override;

  qreal _radius = 0;
};

}  // namespace morvane
