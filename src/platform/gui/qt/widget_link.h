// What stands behind a Widget: its item, and the actions listening to that item's signals.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/gui/widget.h"

namespace morvane {

struct Widget::Link {
  QPointer<QQuickItem> item;
};

// Null once the item is gone or on its way out.
QQuickItem* ItemOf(const Widget& widget);
Widget WidgetOf(QQuickItem* item);
// Empty for an item that is no list.
QList<QQuickItem*> RowsOf(const QQuickItem& list);
// Every item that `path` can mean, nearest first; with `firstOnly`, just the nearest.
QList<QQuickItem*> FindItems(QQuickItem& root, std::string_view path, bool firstOnly);
void RequireProperty(const QQuickItem& item, const char* property);

// The actions on one signal; a child of the item, named after the signal.
class Listeners : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  std::vector<Widget::Action> actions;

 public Q_SLOTS:
  void Fire();
};

}  // namespace morvane
