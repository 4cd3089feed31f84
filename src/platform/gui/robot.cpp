/*
 * Feeds made-up mouse, touch and key events straight to the stage and reads the results back from
 * its item tree or from a grabbed frame. Delivery is synchronous, so an event's direct effects are
 * there when the call returns. Whatever depends on positions calls Settle first, because Qt puts
 * off layout and deletion. Most checks then walk the visible items and compare boxes in scene
 * coordinates, which already include the layouts' scale. The fingers and the button that are down
 * are remembered between calls, since each event has to report them.
 */
#include "platform/gui/robot.h"

#include <QCoreApplication>
#include <QFont>
#include <QPointingDevice>

#include <qtestsupport_gui.h>

#include "platform/gui/display.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/shield_item.h"
#include "platform/gui/qt/stage.h"
#include "platform/gui/qt/widget_link.h"

namespace morvane {
namespace {

// Visits parents before children and siblings in child order, not by z. A hidden item ends its
// branch, as nothing inside it can be visible.
void Walk(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
  if (!item.isVisible()) return;
  visit(item);
  for (QQuickItem* child : item.childItems()) Walk(*child, visit);
}

// What lies under `over` in the other layouts whose root has at least `lowestLayer` for its z, each by the name that
// `nameOf` gives it; an empty name passes an item over.
std::vector<std::string> ItemsUnder(const QQuickItem* over, QQuickItem& layouts, double lowestLayer,
                                    const std::function<QString(const QQuickItem&)>& nameOf) {
  std::vector<std::string> covered;
  if (!over || !over->isVisible()) return covered;
  const QRectF area = over->mapRectToScene(QRectF({}, over->size()));
  // Climbs to the layout that holds the item. Walk also visits `layouts` itself, whose climb ends
  // at the window's topmost item instead, and so matches no layout.
  const auto rootOf = [&layouts](const QQuickItem* item) {
    while (item->parentItem() && item->parentItem() != &layouts) item = item->parentItem();
    return item;
  };
  Walk(layouts, [&](QQuickItem& item) {
    const QQuickItem* root = rootOf(&item);
    if (root == rootOf(over) || root->z() < lowestLayer) return;
    const QString name = nameOf(item);
    // A text is measured by its letters, not by the room it is given.
    if (!name.isEmpty() && area.intersects(item.mapRectToScene(item.boundingRect()))) {
      covered.push_back(name.toStdString());
    }
  });
  return covered;
}

void SendKey(Stage& stage, QEvent::Type type, int key, const QString& text = {}) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&stage, &event);
}

QPoint Pixel(Vec2 point) { return QPointF(point.x, point.y).toPoint(); }

// Whether the item is made from `Panel.qml` or a layout that builds on it (a frame, a well).
bool IsPanel(const QQuickItem& item) {
  // The engine derives the class name from the file name and adds a suffix of its own, so only the
  // start is compared. Going up the superclasses finds the layouts that build on a panel.
  for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
    if (QByteArrayView(type->className()).startsWith("Panel_QML")) return true;
  }
  return false;
}

// Whether the painted text lies outside the window, its own panel or something that cuts off what leaves it. What
// scrolls may lie beyond its view, but not beyond the sides of its panel.
bool LeavesItsFrame(const QQuickItem& text, const QRectF& window) {
  constexpr qreal kSlack = 1;
  const QRectF painted = text.mapRectToScene(text.boundingRect());
  const auto within = [&](const QQuickItem& around) {
    const QRectF frame = around.mapRectToScene(QRectF({}, around.size())).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    return frame.contains(painted);
  };
  const QQuickItem* scroller = ScrollerAround(text);
  if (!scroller && !window.contains(painted)) return true;
  // Climbs from the text outwards until something settles the matter; the topmost item, which has
  // no parent, is not tested.
  for (const QQuickItem* around = text.parentItem(); around && around->parentItem(); around = around->parentItem()) {
    // Reached before any panel, the scroller excuses the text, since it can be scrolled into view.
    if (around == scroller) return false;
    // The nearest panel decides alone, and nothing farther out is looked at.
    if (IsPanel(*around)) return !within(*around);
    if (around->clip() && !within(*around)) return true;
  }
  return false;
}

// One event of a touch screen, in which every finger that is down rests until it is told otherwise.
struct TouchEvent : QTest::QTouchEventSequence {
  // `false` turns off sending on destruction, so nothing is delivered until commit(). Every known
  // finger is entered as moved; a later press() or release() for the same finger replaces that
  // state.
  TouchEvent(Stage& stage, const std::map<int, Vec2>& fingers) : QTouchEventSequence(&stage, TouchScreen(), false) {
    for (const auto& [finger, point] : fingers) move(finger, Pixel(point));
  }

  static QPointingDevice* TouchScreen() {
    // A single device serves all events, so that Qt can follow a finger from its press to its
    // release.
    static QPointingDevice* const kDevice = QTest::createTouchDevice();
    return kDevice;
  }
};

}  // namespace

Robot::Robot(Display& display) : _stage(display.GetStage()) {
  // A window that is never shown is never given the keyboard.
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(&_stage, &focus);
}

void Robot::Settle() const {
  // Boxes within boxes pass sizes up and places down, one level at a time.
  constexpr int kPasses = 4;
  // Deletions run first, so that items on their way out are not laid out below. A deletion that a
  // queued call asks for waits until the next Settle.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  for (int pass = 0; pass < kPasses; ++pass) Walk(*_stage.Layouts(), [](QQuickItem& item) { item.ensurePolished(); });
}

Widget Robot::Root() const { return WidgetOf(_stage.Layouts()); }

std::vector<Widget> Robot::FindAll(std::string_view path) const {
  QQuickItem* layouts = _stage.Layouts();
  // Sorted in descending order: shown before hidden, then higher z, then later child, which Qt
  // draws on top when z is equal. The climb relies on each item lying below `layouts`. The stable
  // sort keeps the nearest-first order of FindItems within a layout.
  const auto rank = [layouts](QQuickItem* item) {
    const bool shown = item->isVisible();
    while (item->parentItem() != layouts) item = item->parentItem();
    return std::tuple(shown, item->z(), layouts->childItems().indexOf(item));
  };
  QList<QQuickItem*> items = FindItems(*layouts, path, false);
  std::ranges::stable_sort(items, std::greater(), rank);
  std::vector<Widget> found;
  std::ranges::transform(items, std::back_inserter(found), WidgetOf);
  return found;
}

// Does not settle by itself; the checks in this file that use it do so first. A hidden widget
// yields nothing, as Walk stops at it.
std::vector<Widget> Robot::TextsIn(const Widget& widget) const {
  std::vector<Widget> texts;
  if (!widget) return texts;
  Walk(*ItemOf(widget), [&](QQuickItem& item) {
    const bool writes = item.inherits("QQuickText") || item.inherits("QQuickTextInput");
    if (writes && !item.property("text").toString().isEmpty()) texts.push_back(WidgetOf(&item));
  });
  return texts;
}

Vec2 Robot::Reach(const Widget& widget, Vec2 share) const {
  Settle();
  const QQuickItem* item = ItemOf(widget);
  if (!item) return {-1, -1};
  const QPointF spot(item->width() * share.x, item->height() * share.y);
  // Works from the innermost scroller outwards, and maps the spot anew each time because the
  // scrolling before has moved it.
  for (QQuickItem* scroller = ScrollerAround(*item); scroller; scroller = ScrollerAround(*scroller)) {
    const qreal y = item->mapToItem(scroller, spot).y();
    // How far the spot lies outside the view, less a margin of one pixel. In a view 200 high, y =
    // 250 gives 51 and y = -30 gives -31; within the margins it is 0 and nothing scrolls. The
    // inner max keeps the bounds in order for a view less than 2 high.
    const qreal beyond = y - std::clamp(y, 1.0, std::max(1.0, scroller->height() - 1));
    scroller->setProperty("contentY", scroller->property("contentY").toReal() + beyond);
  }
  const QPointF point = item->mapToScene(spot);
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

std::vector<std::string> Robot::ClippedTexts() const {
  Settle();
  const QRectF window = QRectF({}, _stage.size()).adjusted(-1, -1, 1, 1);
  std::vector<std::string> clipped;
  for (const Widget& text : TextsIn(Root())) {
    const QQuickItem& item = *ItemOf(text);
    // `truncated` is set on a label that Qt has shortened; a text field has no such property,
    // which reads as false.
    if (LeavesItsFrame(item, window) || item.property("truncated").toBool()) {
      clipped.push_back(text.Get<std::string>("text"));
    }
  }
  return clipped;
}

std::vector<std::string> Robot::ControlsUnder(const Widget& widget, double lowestLayer) const {
  Settle();
  return ItemsUnder(ItemOf(widget), *_stage.Layouts(), lowestLayer, [](const QQuickItem& item) {
    if (!(item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput")) || !item.isEnabled())
      return QString();
    return item.objectName().isEmpty() ? item.property("text").toString() : item.objectName();
  });
}

std::vector<std::string> Robot::TextsUnder(const Widget& widget, double lowestLayer) const {
  Settle();
  return ItemsUnder(ItemOf(widget), *_stage.Layouts(), lowestLayer, [](const QQuickItem& item) {
    // Opacity does not affect isVisible(), so Walk still reaches a text that has been faded out.
    return item.inherits("QQuickText") && item.opacity() > 0 ? item.property("text").toString().trimmed() : QString();
  });
}

std::vector<std::string> Robot::SmallTexts(double pixels) const {
  Settle();
  std::vector<std::string> small;
  for (const Widget& text : TextsIn(Root())) {
    const QQuickItem& item = *ItemOf(text);
    // The height of a unit square in the scene is the product of all scales above the item: a 12
    // pixel font at scale 1.5 counts as 18. The 0.01 below absorbs rounding, so a text exactly at
    // the limit passes.
    const qreal scale = item.mapRectToScene(QRectF(0, 0, 1, 1)).height();
    if (item.property("font").value<QFont>().pixelSize() * scale < pixels - 0.01) {
      small.push_back(text.Get<std::string>("text"));
    }
  }
  return small;
}

bool Robot::Overlap(const Widget& one, const Widget& other) const {
  Settle();
  const QQuickItem* first = ItemOf(one);
  const QQuickItem* second = ItemOf(other);
  if (!first || !second || !first->isVisible() || !second->isVisible()) return false;
  // Boxes that merely share an edge do not intersect, and neither does an empty one.
  return first->mapRectToScene(QRectF({}, first->size()))
      .intersects(second->mapRectToScene(QRectF({}, second->size())));
}

std::vector<std::string> Robot::PanelsOver(const Widget& widget) const {
  Settle();
  std::vector<std::string> over;
  const QQuickItem* under = ItemOf(widget);
  if (!under || !under->isVisible()) return over;
  QQuickItem* layouts = _stage.Layouts();
  const auto rootOf = [layouts](const QQuickItem* item) {
    while (item->parentItem() && item->parentItem() != layouts) item = item->parentItem();
    return item;
  };
  // Qt's stacking order among siblings: z first, then the place among the children. With equal z,
  // the later child lies on top.
  const auto height = [layouts](const QQuickItem* root) {
    return std::pair(root->z(), layouts->childItems().indexOf(const_cast<QQuickItem*>(root)));
  };
  const QQuickItem* ownRoot = rootOf(under);
  const QRectF area = under->mapRectToScene(QRectF({}, under->size()));
  for (QQuickItem* root : layouts->childItems()) {
    if (root == ownRoot || height(root) < height(ownRoot)) continue;
    bool covers = false;
    // Walk cannot be stopped early, so once a panel has been found the remaining items only skip
    // the test. A hidden layout is never entered and so covers nothing.
    Walk(*root, [&](QQuickItem& item) {
      covers = covers || (IsPanel(item) && area.intersects(item.mapRectToScene(QRectF({}, item.size()))));
    });
    if (covers) over.push_back(root->objectName().toStdString());
  }
  return over;
}

std::vector<std::string> Robot::TextsInFace(std::string_view family) const {
  Settle();
  std::vector<std::string> texts;
  for (const Widget& text : TextsIn(Root())) {
    if (ItemOf(text)->property("font").value<QFont>().family() == QString::fromUtf8(family.data(), family.size()))
      texts.push_back(text.Get<std::string>("text"));
  }
  return texts;
}

const std::vector<std::string>& Robot::LayoutWarnings() const { return _stage.Warnings(); }

void Robot::SendPointer(int type, Vec2 point) {
  // Qt tells a double click by the time between presses, so steps of a second keep repeated clicks
  // on one spot single.
  constexpr int kMillisecondsApart = 1000;
  const QPointF at(point.x, point.y);
  // The first button is the one that changed, none for a move; the second is the state after the
  // event. Callers therefore update _pointerDown before they send a press or a release.
  QMouseEvent event(static_cast<QEvent::Type>(type), at, at, _stage.mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    _pointerDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  event.setTimestamp(_milliseconds += kMillisecondsApart);
  QCoreApplication::sendEvent(&_stage, &event);
}

void Robot::MovePointer(Vec2 point) {
  Settle();
  SendPointer(QEvent::MouseMove, point);
}

void Robot::PressPointer(Vec2 point) {
  // Moving there first lets items under the pointer see it arrive before the press, as with a real
  // mouse.
  MovePointer(point);
  _pointerDown = true;
  SendPointer(QEvent::MouseButtonPress, point);
}

void Robot::ReleasePointer(Vec2 point) {
  _pointerDown = false;
  SendPointer(QEvent::MouseButtonRelease, point);
}

void Robot::Touch(int finger, Vec2 point) {
  Settle();
  // `second` is true only for a finger that was not down yet; one that is down stays a move.
  const bool isNew = _fingers.insert_or_assign(finger, point).second;
  TouchEvent event(_stage, _fingers);
  if (isNew) event.press(finger, Pixel(point));
  event.commit();
}

void Robot::Lift(int finger) {
  // The finger must be down, or at() throws. It is erased only afterwards, because the event that
  // lifts it still has to list it.
  TouchEvent(_stage, _fingers).release(finger, Pixel(_fingers.at(finger))).commit();
  _fingers.erase(finger);
}

void Robot::PressKey(Key key) {
  const char character = static_cast<char>(key);
  // Codes from the space upwards carry a text, which a focused field inserts: key 'W' types "w".
  // Lower codes carry none.
  SendKey(_stage, QEvent::KeyPress, QtKeyOf(character), character >= ' ' ? QString(QChar(character)).toLower() : "");
}

void Robot::ReleaseKey(Key key) { SendKey(_stage, QEvent::KeyRelease, QtKeyOf(static_cast<char>(key))); }

void Robot::Type(std::string_view text) {
  // Going through UTF-32 keeps a character outside the basic plane in one event. The key code is
  // in upper case, like Qt's own for letters, while the text keeps its case: 'a' is sent as key 65
  // with "a".
  for (const char32_t character : ToQt(text).toStdU32String()) {
    const int key = static_cast<int>(QChar::toUpper(character));
    SendKey(_stage, QEvent::KeyPress, key, QString::fromUcs4(&character, 1));
    SendKey(_stage, QEvent::KeyRelease, key);
  }
}

void Robot::Resize(int width, int height) {
  _stage.resize(width, height);
  // Fits at once, since a window that is not shown may get no resize event.
  _stage.Fit();
}

std::pair<int, int> Robot::WindowSize() const { return {_stage.width(), _stage.height()}; }

void Robot::Screenshot(const std::filesystem::path& file) const {
  Settle();
  // Redraw has to come before the grab, which would otherwise show the world as last composed. An
  // empty path still draws the frame.
  _stage.Redraw();
  const QImage picture = _stage.grabWindow();
  if (!file.empty() && !picture.save(ToQt(file.string()))) throw std::runtime_error("Cannot write " + file.string());
}

Color Robot::PixelAt(Vec2 point) const { return PixelsAt({point}).front(); }

std::vector<Color> Robot::PixelsAt(const std::vector<Vec2>& points) const {
  Settle();
  _stage.Redraw();
  // One grab serves all the points, whereas each call of PixelAt draws a whole frame of its own.
  const QImage picture = _stage.grabWindow();
  std::vector<Color> colors;
  for (const Vec2& point : points) {
    const QColor color = picture.pixelColor(Pixel(point));
    colors.push_back({color.redF(), color.greenF(), color.blueF()});
  }
  return colors;
}

}  // namespace morvane
