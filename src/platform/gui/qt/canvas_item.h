// Shows the canvas as a flat run of image nodes, and takes the presses that no widget wanted.
#pragma once

#include <QQuickItem>
#include <map>

#include "platform/gui/canvas.h"
#include "platform/gui/qt/bitmap.h"

namespace morvane {

class Stage;

class CanvasItem : public QQuickItem {
 public:
  explicit CanvasItem(Stage& stage);

  // Turns what the canvas has collected into bitmaps on the screen, in drawing order.
  void Compose();

 private:
  struct Quad {
    BitmapPtr bitmap;
    QRect target;  // In the device's pixels.
    QSize source;
    std::pair<int, int> depth;
  };

  void Add(const SpriteDraw& sprite);
  void Add(const TextDraw& text);
  void Add(const BarDraw& bar);
  void Add(const RingDraw& ring);
  void Place(const BitmapPtr& bitmap, QPoint worldPixel, std::pair<int, int> depth, qreal scale = 1, qreal fill = 1);
  QPoint PixelOf(Vec2 point) const;
  qreal Zoom() const;

  void Flatten();
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void touchEvent(QTouchEvent* event) override;
  void Press(QPointF point);

  Stage& _stage;
  std::map<int, quint64> _lastPresses;  // When each finger came down.
  QRect _view;                          // In world pixels.
  std::vector<Quad> _quads;
  // What the nodes show, kept alive until they show something else.
  std::vector<Quad> _shown;
};

}  // namespace morvane
