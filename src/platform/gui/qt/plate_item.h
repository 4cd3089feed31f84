// The rounded, shaded and edged surface that the widgets are made of, equally smooth on every back end and scale.
#pragma once

#include "platform/gui/qt/bitmap_item.h"

namespace morvane {

class PlateItem : public BitmapItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
  Q_PROPERTY(QColor shade MEMBER _shade NOTIFY changed)
  Q_PROPERTY(QColor trim MEMBER _trim NOTIFY trimChanged)
  Q_PROPERTY(QColor trimShade MEMBER _trimShade NOTIFY changed)
  Q_PROPERTY(qreal trimWidth MEMBER _trimWidth NOTIFY changed)
  // A hairline just outside the edge.
  Q_PROPERTY(QColor rim MEMBER _rim NOTIFY changed)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
  // The strength of the highlight inside the top edge, from 0 to 1.
  Q_PROPERTY(qreal shine MEMBER _shine NOTIFY changed)
  // How far the shadow reaches beyond the edge.
  Q_PROPERTY(qreal shadow MEMBER _shadow NOTIFY changed)

 public:
  explicit PlateItem(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  // Apart from `changed`, because other properties are bound to these.
  void colorChanged();
  void trimChanged();
  void radiusChanged();

 private:
  BitmapPtr Picture(Stage& stage, QSize pixels) override;
  Bitmap Paint(QSize pixels, qreal zoom) const;

  QColor _color = Qt::transparent;
  QColor _shade = Qt::transparent;
  QColor _trim = Qt::transparent;
  QColor _trimShade = Qt::transparent;
  QColor _rim = Qt::transparent;
  qreal _trimWidth = 0;
  qreal _radius = 0;
  qreal _shine = 0;
  qreal _shadow = 0;
};

}  // namespace morvane
