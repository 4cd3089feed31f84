/*
 * Sets up the window's canvas, layouts and QML engine, and carries Qt's events to the game. Load
 * puts a layout into the item tree, and Fit sizes both layers and picks the scale that Zoom
 * reports. Redraw collects the world's picture, ages the bitmaps, composes the canvas and then
 * announces the new frame. Key events reach the game's input through OnKey before Qt passes them
 * on to the items.
 */
#include "platform/gui/qt/stage.h"

#include <QQmlComponent>
#include <QQmlContext>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/gui/display.h"
#include "platform/gui/qt/canvas_item.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/widget_link.h"

namespace morvane {
namespace {

// Layouts are designed for this size, and get at least this much room in any window of this size or larger.
constexpr QSizeF kDesignSize(1280, 720);
// The least room that every window fits into. A smaller screen is not scaled down as far as the design size needs,
// which would leave its text too small to read.
constexpr QSizeF kTightestSize(1200, 675);

// Two Qt keys share Key::Enter, and a search from the game's side takes the first match, so
// QtKeyOf gives Key_Return for it.
constexpr std::pair<int, Key> kNamedKeys[] = {
    {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::Enter}, {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Tab, Key::Tab},      {Qt::Key_Left, Key::Left},   {Qt::Key_Right, Key::Right},
    {Qt::Key_Up, Key::Up},        {Qt::Key_Down, Key::Down},   {Qt::Key_Backspace, Key::Backspace}};

}  // namespace

int QtKeyOf(char key) {
  const auto named = std::ranges::find(kNamedKeys, Key{key}, &std::pair<int, Key>::second);
  return named == std::end(kNamedKeys) ? key : named->first;
}

char GameKeyOf(int qtKey) {
  // In this range Qt's codes equal ASCII, with letters in upper case: Qt::Key_A is 65 and becomes
  // 'A'.
  if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_Z) return static_cast<char>(qtKey);
  const auto named = std::ranges::find(kNamedKeys, qtKey, &std::pair<int, Key>::first);
  return named == std::end(kNamedKeys) ? '\0' : static_cast<char>(named->second);
}

Stage::Stage(Display& owner, std::filesystem::path layoutFolder)
    : display(owner),
      _layoutFolder(std::move(layoutFolder)),
      _world(new CanvasItem(*this)),
      _layouts(new QQuickItem(contentItem())) {
  setColor(QColor(0x0d0a12));
  // Items scale about their center by default, which would pull the layouts away from the window's
  // corner.
  _layouts->setTransformOrigin(QQuickItem::TopLeft);
  // Stage::Of finds its way from an item back to the stage through this property.
  _engine->setProperty("stage", QVariant::fromValue(this));
  _engine->addImportPath(ToQt(_layoutFolder.string()));
  _engine->rootContext()->setContextProperty("screenScale", this);
  // OnKey drops presses while a text field has the focus, so keys held at that moment are let go
  // here.
  connect(this, &QQuickWindow::activeFocusItemChanged, this, [this] {
    if (IsTyping()) display.GetInput().ReleaseAll();
  });
  _engine->setOutputWarningsToStandardError(false);
  connect(_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
    for (const QQmlError& error : errors) Log::Warning("{}", _warnings.emplace_back(error.toString().toStdString()));
  });
}

// The items hold textures and need their engine, so they go first.
Stage::~Stage() {
  // Deleting items can move the focus, which would call into the display's input in the middle of
  // destruction.
  disconnect(this, &QQuickWindow::activeFocusItemChanged, this, nullptr);
  for (Listeners* listeners : _layouts->findChildren<Listeners*>()) listeners->blockSignals(true);
  delete _layouts;
  delete _world;
  bitmaps.Clear();
}

Stage& Stage::Of(const QQuickItem& item) { return *qmlEngine(&item)->property("stage").value<Stage*>(); }

QQuickItem* Stage::Load(std::string_view layout, QQuickItem* parent) {
  const auto file = _layoutFolder / (std::string(layout) + ".qml");
  QQmlComponent component(_engine.get(), QUrl::fromLocalFile(ToQt(file.string())));
  std::unique_ptr<QObject> made(component.isReady() ? component.beginCreate(_engine->rootContext()) : nullptr);
  auto* item = qobject_cast<QQuickItem*>(made.get());
  // The parent is set before the component completes, so that completion handlers in the layout
  // already find it.
  if (item) item->setParentItem(parent);
  if (made) component.completeCreate();
  if (!item || component.isError()) {
    throw std::runtime_error("Cannot load the layout " + std::string(layout) + ": " +
                             component.errorString().trimmed().toStdString());
  }
  // setParentItem() only places the item in the scene; this hands over its ownership. On the
  // failing path above, `made` still owns the object and deletes it.
  made.release()->setParent(parent);
  return item;
}

void Stage::Fit() {
  // An empty window counts as one pixel, which keeps the scale that is divided by below from being
  // zero.
  const QSizeF room = size().expandedTo({1, 1});
  const auto fit = [&room](QSizeF size) {
    return std::min(room.width() / size.width(), room.height() / size.height());
  };
  // A 1920x1080 window gives 1.5 and a layout room of 1280x720. At 1240x700 the design size no
  // longer fits but the tightest does, so the scale stays 1. At 960x540 it is 0.8, for a room of
  // 1200x675.
  const qreal scale = fit(kDesignSize) >= 1 ? fit(kDesignSize) : std::min(1.0, fit(kTightestSize));
  contentItem()->setSize(room);
  _world->setSize(room);
  _layouts->setScale(scale);
  _layouts->setSize(room / scale);
  const QSizeF pixels = room * effectiveDevicePixelRatio();
  display.GetCanvas().Resize({static_cast<float>(pixels.width()), static_cast<float>(pixels.height())});
  Q_EMIT zoomChanged();
}

const Sprite* Stage::FindSprite(std::string_view path) const { return display.FindSprite(path); }

double Stage::Time() const { return display.GetWorld().Time(); }

void Stage::RunInWorld(const std::function<void()>& action) const {
  const World::Scope scope(display.GetWorld());
  Guard(action);
}

void Stage::Redraw() {
  RunInWorld([this] { display.GetCanvas().Collect(); });
  bitmaps.Age();
  _world->Compose();
  Q_EMIT advanced();
}

bool Stage::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: OnKey(*static_cast<QKeyEvent*>(event)); break;
    case QEvent::FocusOut: display.GetInput().ReleaseAll(); break;
    case QEvent::Resize: Fit(); break;
    default: break;
  }
  return QQuickWindow::event(event);
}

bool Stage::IsTyping() const { return activeFocusItem() && activeFocusItem()->inherits("QQuickTextInput"); }

void Stage::OnKey(const QKeyEvent& event) {
  // Qt leaves the focus with a control that has been hidden, which would go on answering Enter and the arrows.
  if (activeFocusItem() && !activeFocusItem()->isVisible()) _world->forceActiveFocus();

  const char key = GameKeyOf(event.key());
  if (key == 0 || event.isAutoRepeat()) return;
  // Releases count even while typing, so a key cannot stay held; presses do not, so that typed
  // letters do not play the game.
  if (event.type() == QEvent::KeyRelease) {
    display.GetInput().Release(Key{key});
  } else if (!IsTyping()) {
    display.GetInput().Press(Key{key});
  }
}

}  // namespace morvane
