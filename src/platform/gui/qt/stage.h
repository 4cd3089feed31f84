// A display's Qt window: the world's canvas at the bottom, and over it the layouts, scaled to fit.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <filesystem>
#include <functional>

#include "platform/gui/qt/sprite_painter.h"

namespace morvane {

class CanvasItem;
class Display;

class Stage : public QQuickWindow {
  Q_OBJECT
  // Layouts know the stage as `screenScale`.
  Q_PROPERTY(qreal zoom READ Zoom NOTIFY zoomChanged)
  Q_PROPERTY(QQuickItem* stage READ Layouts CONSTANT)

 public:
  Stage(Display& owner, std::filesystem::path layoutFolder);
  ~Stage() override;
  // For an item made from a layout.
  static Stage& Of(const QQuickItem& item);

  Display& display;
  BitmapCache bitmaps;
  SpritePainter sprites{bitmaps};

  // Throws when the layout cannot be made.
  QQuickItem* Load(std::string_view layout, QQuickItem* parent);
  QQuickItem* Layouts() const { return _layouts; }
  // The device's pixels for one of a layout's.
  qreal Zoom() const { return _layouts->scale() * effectiveDevicePixelRatio(); }
  void Fit();

  const Sprite* FindSprite(std::string_view path) const;
  double Time() const;
  void RunInWorld(const std::function<void()>& action) const;
  // Gathers the world's picture and has the window drawn again.
  void Redraw();
  // What Qt has complained of in the layouts so far.
  const std::vector<std::string>& Warnings() const { return _warnings; }

 Q_SIGNALS:
  void zoomChanged();
  void advanced();

 private:
  bool event(QEvent* event) override;
  bool IsTyping() const;
  void OnKey(const QKeyEvent& event);

  std::filesystem::path _layoutFolder;
  std::unique_ptr<QQmlEngine> _engine = std::make_unique<QQmlEngine>();
  CanvasItem* _world;
  QQuickItem* _layouts;
  std::vector<std::string> _warnings;
};

// Qt's code for a key of the game, and back; 0 for a key that the game does not know.
int QtKeyOf(char key);
char GameKeyOf(int qtKey);

}  // namespace morvane
