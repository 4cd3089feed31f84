#include "platform/gui/qt/application.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/qt/glyph_item.h"
#include "platform/gui/qt/minimap_item.h"
#include "platform/gui/qt/picture_item.h"
#include "platform/gui/qt/plate_item.h"
#include "platform/gui/qt/shield_item.h"

namespace morvane {
namespace {

// OpenGL emulated on the processor is slower than Qt's own software renderer.
bool HasGraphicsCard() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) return false;
  const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

// Qt meets a display that it cannot reach with several lines and an abort, and cannot be made to return instead.
void OnStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  static QString cause;
  if (type == QtDebugMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  } else if (cause.isEmpty()) {
    cause = text.section('\n', 0, 0);
  }
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "morvane: There is no display to open a window on (%s)\n", qPrintable(cause));
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void EnsureApplication(bool offscreen) {
  if (QGuiApplication::instance()) return;
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drawing reads the game's state, so it has to stay on the game's thread; and a frame is drawn as soon as it is due.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

  // Qt keeps referring to these. The application is never destroyed: at exit its plug-ins may be gone before it.
  static char name[] = "morvane";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  const QtMessageHandler usual = qInstallMessageHandler(OnStartMessage);
  new QGuiApplication(count, arguments);
  qInstallMessageHandler(usual);
  QGuiApplication::setQuitOnLastWindowClosed(false);

  const bool chosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND");
  if (offscreen || (!chosen && !HasGraphicsCard())) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  constexpr char kModule[] = "Morvane.Native";
  qmlRegisterType<PlateItem>(kModule, 1, 0, "PlateItem");
  qmlRegisterType<GlyphItem>(kModule, 1, 0, "GlyphItem");
  qmlRegisterType<PictureItem>(kModule, 1, 0, "PictureItem");
  qmlRegisterType<ShieldItem>(kModule, 1, 0, "ShieldItem");
  qmlRegisterType<MinimapItem>(kModule, 1, 0, "MinimapItem");
}

}  // namespace morvane
