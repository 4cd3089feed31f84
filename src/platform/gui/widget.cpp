#include "platform/gui/widget.h"

#include <QMetaMethod>
#include <QQmlProperty>
#include <stdexcept>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/stage.h"
#include "platform/gui/qt/widget_link.h"

namespace morvane {
namespace {

// Kept on an item so that a colour reads back exactly as it was set.
constexpr char kExactColor[] = "exactColor";

[[noreturn]] void Fail(const QQuickItem& item, const char* lacks, std::string_view name) {
  const QString who = item.objectName().isEmpty() ? item.metaObject()->className() : item.objectName();
  throw std::runtime_error("Widget '" + who.toStdString() + "' has no " + lacks + " '" + std::string(name) + "'");
}

void CollectNamed(QQuickItem& root, const QString& name, bool firstOnly, QList<QQuickItem*>& found) {
  bool isNumber = false;
  if (const int row = name.toInt(&isNumber); isNumber) {
    if (QQuickItem* item = RowsOf(root).value(row)) found.append(item);
    return;
  }
  QList<QQuickItem*> queue = root.childItems();
  for (qsizetype next = 0; next < queue.size() && !(firstOnly && !found.empty()); ++next) {
    if (queue[next]->objectName() == name) found.append(queue[next]);
    queue.append(queue[next]->childItems());
  }
}

struct ToVariant {
  const QQuickItem& item;

  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(const Color& color) const { return item.inherits("QQuickText") ? Readable(color) : ToQt(color); }
  QVariant operator()(const std::vector<std::string>& texts) const {
    QStringList list;
    for (const std::string& text : texts) list.append(ToQt(text));
    return list;
  }
  QVariant operator()(auto number) const { return number; }
};

struct FromVariant {
  QVariant value;

  Widget::Value operator()(const std::string&) const { return value.toString().toStdString(); }
  Widget::Value operator()(const Color&) const {
    if (value.metaType() == QMetaType::fromType<Color>()) return value.value<Color>();
    const auto color = value.value<QColor>();
    return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
  }
  Widget::Value operator()(const std::vector<std::string>&) const {
    std::vector<std::string> texts;
    for (const QVariant& text : value.value<QVariantList>()) texts.push_back(text.toString().toStdString());
    return texts;
  }
  template <class Number>
  Widget::Value operator()(Number) const {
    return value.value<Number>();
  }
};

Listeners* FindListeners(const QQuickItem& item, const char* signal) {
  return item.findChild<Listeners*>(signal, Qt::FindDirectChildrenOnly);
}

}  // namespace

// An item on its way out has been taken off the stage.
QQuickItem* ItemOf(const Widget& widget) {
  QQuickItem* item = widget.GetLink() ? widget.GetLink()->item.data() : nullptr;
  return item && item->window() ? item : nullptr;
}

Widget WidgetOf(QQuickItem* item) { return Widget(std::make_shared<Widget::Link>(Widget::Link{item})); }

QList<QQuickItem*> RowsOf(const QQuickItem& list) {
  const auto* rows = list.property("rows").value<QQuickItem*>();
  return rows ? rows->childItems() : QList<QQuickItem*>();
}

QList<QQuickItem*> FindItems(QQuickItem& root, std::string_view path, bool firstOnly) {
  QList<QQuickItem*> found{&root};
  for (const QString& name : ToQt(path).split('/')) {
    for (QQuickItem* within : std::exchange(found, {})) CollectNamed(*within, name, firstOnly, found);
  }
  return found;
}

void RequireProperty(const QQuickItem& item, const char* property) {
  if (item.metaObject()->indexOfProperty(property) < 0) Fail(item, "property", property);
}

void Listeners::Fire() {
  auto* item = qobject_cast<QQuickItem*>(parent());
  if (signalsBlocked() || !item) return;
  for (const Widget::Action& action : std::vector(actions)) {
    if (item->window()) Stage::Of(*item).RunInWorld(action);
  }
}

Widget Widget::Find(std::string_view path) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  const auto found = FindItems(*item, path, true);
  if (found.empty()) Fail(*item, "widget", path);
  return WidgetOf(found.front());
}

bool Widget::Has(std::string_view path) const {
  QQuickItem* item = ItemOf(*this);
  return item && !FindItems(*item, path, true).empty();
}

Widget::operator bool() const { return ItemOf(*this) != nullptr; }

void Widget::SetActive(bool shown) const {
  if (QQuickItem* item = ItemOf(*this)) QQmlProperty::write(item, QStringLiteral("visible"), shown);
}

bool Widget::IsShown() const {
  const QQuickItem* item = ItemOf(*this);
  return item && item->isVisible();
}

void Widget::Raise() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const QQuickItem* last = item->parentItem()->childItems().constLast();
  if (last != item) item->stackAfter(last);
}

void Widget::Destroy() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  std::vector<Action> farewells;
  for (Listeners* listeners : item->findChildren<Listeners*>()) {
    if (listeners->objectName() == "destroyed") std::ranges::move(listeners->actions, std::back_inserter(farewells));
    listeners->actions.clear();
  }
  item->setVisible(false);
  {
    // Bindings to the parent complain as it goes, which is no fault of the layout.
    const QSignalBlocker noWarnings(qmlEngine(item));
    item->setParentItem(nullptr);
  }
  item->deleteLater();
  for (const Action& farewell : farewells) Stage::Of(*item).RunInWorld(farewell);
}

void Widget::Set(const char* property, const Value& value) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  RequireProperty(*item, property);
  if (const auto* color = std::get_if<Color>(&value); color && qstrcmp(property, "color") == 0) {
    item->setProperty(kExactColor, QVariant::fromValue(*color));
  }
  // Unlike setProperty, this also ends the layout's own binding of the property.
  QQmlProperty::write(item, QString::fromLatin1(property), std::visit(ToVariant{*item}, value));
}

Widget::Value Widget::Read(const char* property, const Value& kind) const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return kind;
  RequireProperty(*item, property);
  const QVariant exact = qstrcmp(property, "color") == 0 ? item->property(kExactColor) : QVariant();
  return std::visit(FromVariant{exact.isValid() ? exact : item->property(property)}, kind);
}

void Widget::SetWithoutNotify(const char* property, const Value& value) const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const QSignalBlocker silence(FindListeners(*item, QByteArray(property).append("Changed").constData()));
  Set(property, value);
}

void Widget::Call(const char* function) const {
  if (QQuickItem* item = ItemOf(*this)) QMetaObject::invokeMethod(item, function);
}

void Widget::On(const char* signal, Action action) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  Listeners* listeners = FindListeners(*item, signal);
  if (!listeners) {
    const QMetaObject& kind = *item->metaObject();
    int index = kind.methodCount() - 1;
    while (index >= 0 && kind.method(index).name() != signal) --index;
    if (index < 0) Fail(*item, "signal", signal);
    listeners = new Listeners(item);
    listeners->setObjectName(signal);
    const QMetaObject& own = Listeners::staticMetaObject;
    QObject::connect(item, kind.method(index), listeners, own.method(own.indexOfSlot("Fire()")));
  }
  listeners->actions.push_back(std::move(action));
}

void Widget::RemoveListeners(const char* signal) const {
  const QQuickItem* item = ItemOf(*this);
  if (Listeners* listeners = item ? FindListeners(*item, signal) : nullptr) listeners->actions.clear();
}

}  // namespace morvane
