// A sprite in a layout: its cell fitted into the item, tinted, and looping when it is an animation.
#pragma once

#include "platform/core/sprite_index.h"
#include "platform/gui/qt/bitmap_item.h"

namespace morvane {

class PictureItem : public BitmapItem {
  Q_OBJECT
  Q_PROPERTY(QString sprite MEMBER _path NOTIFY spriteChanged)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
  // Holds one frame; below 0, the sprite plays.
  Q_PROPERTY(int frame MEMBER _heldFrame NOTIFY changed)
  Q_PROPERTY(bool mirrored MEMBER _mirrored NOTIFY changed)
  // Fits the drawing itself rather than its cell, which for a figure is mostly empty.
  Q_PROPERTY(bool tight MEMBER _tight NOTIFY changed)

 public:
  explicit PictureItem(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void spriteChanged();

 private:
  BitmapPtr Picture(Stage& stage, QSize pixels) override;
  QPoint Anchor(QSize) const override { return _pivot; }
  void Load();
  int FrameNow(const Stage& stage) const;

  QString _path;
  QColor _color = Qt::white;
  int _heldFrame = -1;
  bool _mirrored = false;
  bool _tight = false;
  const Sprite* _sprite = nullptr;
  int _shownFrame = 0;
  QPoint _pivot;
  QMetaObject::Connection _playing;
};

}  // namespace morvane
