// A small line drawing, given as an SVG path on a grid of 16 by 16.
#pragma once

#include "platform/gui/qt/bitmap_item.h"

namespace morvane {

class GlyphItem : public BitmapItem {
  Q_OBJECT
  Q_PROPERTY(QString path MEMBER _path NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
  Q_PROPERTY(qreal thickness MEMBER _thickness NOTIFY changed)
  Q_PROPERTY(bool filled MEMBER _filled NOTIFY changed)

 public:
  explicit GlyphItem(QQuickItem* parent = nullptr) : BitmapItem(parent) {}

 private:
  BitmapPtr Picture(Stage& stage, QSize pixels) override;

  QString _path;
  QColor _color = Qt::white;
  qreal _thickness = 2;
  bool _filled = false;
};

}  // namespace morvane
