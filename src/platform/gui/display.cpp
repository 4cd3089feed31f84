/*
 * Sets up a world's window, sound and sprites, and drives the world from a Qt event loop. Run
 * steps the world and then redraws the stage at each tick of a timer, until the world quits.
 */
#include "platform/gui/display.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/gui/qt/application.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/stage.h"
#include "platform/gui/qt/widget_link.h"

namespace morvane {

// The options are copied here, so later changes to the shared ones have no effect on this display.
// The Qt application has to exist before the stage, since Qt allows no window without one.
Display::Display(World& world)
    : _world(world),
      _options(world.Shared<DisplayOptions>()),
      _sprites(world.GetContent().Root() / "art"),
      _settings(_options.settingsFile) {
  constexpr QSize kSmallestWindow(640, 360);
  EnsureApplication(!_options.onScreen);
  _audio = std::make_unique<Audio>(world.GetContent().Root() / "sounds", _options.onScreen);
  _stage = std::make_unique<Stage>(*this, std::filesystem::absolute(world.GetContent().Root() / "ui"));
  _stage->setTitle(ToQt(_options.title));
  _stage->setMinimumSize(kSmallestWindow);
  // On a screen with room for 1024 by 600, a wish for 1280 by 720 becomes 1024 by 600.
  const QSize wanted(_options.width, _options.height);
  // A small or highly scaled screen has less room than that.
  _stage->resize(_options.onScreen ? wanted.boundedTo(_stage->screen()->availableSize()) : wanted);
  _stage->Fit();
}

// Defined here, where Stage is a complete type, as its unique_ptr needs for deletion.
Display::~Display() = default;

bool Display::IsAvailable() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

Widget Display::Load(std::string_view layout, const Widget& parent) {
  return WidgetOf(_stage->Load(layout, parent ? ItemOf(parent) : _stage->Layouts()));
}

const Sprite* Display::FindSprite(std::string_view path) {
  const Sprite* sprite = _sprites.Find(path);
  // `second` is true only when the path is new to the set, which limits the warning to one per
  // path.
  if (!sprite && !path.empty() && _missingSprites.emplace(path).second) Log::Warning("There is no sprite '{}'", path);
  return sprite;
}

void Display::OpenLink(const std::string& address) {
  const QUrl url(ToQt(address));
  // QUrl lowercases the scheme, so HTTPS passes too.
  if (url.scheme() != "http" && url.scheme() != "https") return;
  LinkOpened.Emit(address);
  if (_options.onScreen) QDesktopServices::openUrl(url);
}

std::string Display::ShortLocalTime(UtcTime time) {
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count());
  // In the plain C locale even the short form has seconds.
  return QLocale().toString(local.time(), QLocale().timeFormat(QLocale::ShortFormat).remove(":ss")).toStdString();
}

void Display::Run(const std::function<bool()>& shouldQuit) {
  QEventLoop loop;
  QTimer timer;
  QElapsedTimer clock;
  double lastFrame = 0;
  double nextFrame = 0;
  const auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) * 1e-9; };

  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // A hidden window counts as closed. The quit test comes before the step, so a world that quits
    // during a step is still drawn once and leaves the loop at the next tick.
    if (!_stage->isVisible() || (shouldQuit && shouldQuit())) _world.Quit();
    if (_world.IsQuitting()) return loop.quit();
    const double start = now();
    _world.Step(start - std::exchange(lastFrame, start));
    Redraw();
    const int rate = _world.TargetFrameRate();
    // A frame that comes late moves the schedule to its own start, so lost frames are not made up
    // in a burst. Due times stay in fractions of a second, which keeps the rounding to whole
    // milliseconds below from adding up.
    nextFrame = std::max(nextFrame + (rate > 0 ? 1.0 / rate : World::kFixedStep), start);
    timer.start(std::max(0, qRound((nextFrame - now()) * 1000)));
  });
  // Shown before the first tick, which would otherwise take the window for closed.
  _stage->show();
  clock.start();
  timer.start(0);
  loop.exec();
}

void Display::Redraw() { _stage->Redraw(); }

}  // namespace morvane
