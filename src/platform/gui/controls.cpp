/*
 * Carries out the control methods that take more than one property access on the layout item
 * behind a widget. Listeners follow one pattern: the item's signal is wired to a closure that
 * holds a copy of the control, reads the new value back from the item and passes it on. List works
 * on row items instead, which it asks the item itself to add and wraps as widgets.
 */
#include "platform/gui/controls.h"

#include <algorithm>

#include "platform/gui/qt/widget_link.h"

namespace morvane {

// A widget without an item passes unchecked; only an item that exists must have the property.
Control::Control(const Widget& widget, const char* property) : Widget(widget) {
  if (const QQuickItem* item = ItemOf(widget)) RequireProperty(*item, property);
}

void Label::SetText(std::string_view text) const {
  Write(text);
  Show();
}

void Label::SetText(std::string_view text, const Color& color) const {
  SetText(text);
  SetColor(color);
}

// Written so that the NaN of 0 / 0 reads as empty.
void Bar::SetFill(double fill) const { Set("fill", fill > 0 ? std::min(fill, 1.0) : 0.0); }

// The old listeners have to go first, or the new one would be removed with them.
void Button::SetListener(Action action) const {
  RemoveListeners("clicked");
  AddListener(std::move(action));
}

void Toggle::AddListener(std::function<void(bool)> changed) const {
  // The closure outlives this call, so it captures the control by value and not through `this`.
  On("checkedChanged", [self = *this, changed = std::move(changed)] { changed(self.IsOn()); });
}

void Slider::AddListener(std::function<void(float)> changed) const {
  On("valueChanged", [self = *this, changed = std::move(changed)] { changed(self.GetValue()); });
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const {
  // The options go in first because the clamping reads them back: with index 4 and three new
  // options the choice becomes 2.
  Set("options", options);
  SetValueWithoutNotify(GetValue());
}

void Dropdown::AddListener(std::function<void(int)> changed) const {
  On("currentIndexChanged", [self = *this, changed = std::move(changed)] { changed(self.GetValue()); });
}

// The lower bound is applied last, so an empty list gives 0 and not -1.
int Dropdown::Clamped(int index) const { return std::max(0, std::min(index, static_cast<int>(Options().size()) - 1)); }

void TextField::Focus() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  item->forceActiveFocus();
  Set("cursorPosition", Get<int>("length"));
}

void TextField::AddListener(std::function<void(const std::string&)> changed) const {
  On("textChanged", [self = *this, changed = std::move(changed)] { changed(self.Text()); });
}

void TextField::OnEndEdit(std::function<void(const std::string&, bool)> ended) const {
  On("ended", [self = *this, ended = std::move(ended)] { ended(self.Text(), self.Get<bool>("entered")); });
}

void TextField::OnSubmit(Action action) const {
  OnEndEdit([action = std::move(action)](const std::string&, bool byEnter) {
    if (byEnter) action();
  });
}

Widget List::Add() const {
  QVariant row;
  // Without an item, `row` stays invalid and converts to a null item.
  if (QQuickItem* item = ItemOf(*this)) QMetaObject::invokeMethod(item, "add", Q_RETURN_ARG(QVariant, row));
  return WidgetOf(row.value<QQuickItem*>());
}

Widget List::AddFirst() const {
  const Widget row = Add();
  if (QQuickItem* item = ItemOf(row)) {
    const QQuickItem* first = item->parentItem()->childItems().front();
    // Add has put the row last. In an empty list it is already the first child, and an item cannot
    // be stacked before itself.
    if (item != first) item->stackBefore(first);
  }
  return row;
}

void List::Clear() const {
  // Rows returns a vector of its own, so destroying rows does not disturb the loop.
  for (const Widget& row : Rows()) row.Destroy();
}

std::vector<Widget> List::Rows() const {
  std::vector<Widget> rows;
  if (const QQuickItem* item = ItemOf(*this)) {
    for (QQuickItem* row : RowsOf(*item)) rows.push_back(WidgetOf(row));
  }
  return rows;
}

Vec2 Joystick::Axes() const {
  return {static_cast<float>(Get<double>("horizontal")), static_cast<float>(Get<double>("vertical"))};
}

}  // namespace morvane
