#include "platform/gui/window.h"

#include <utility>

namespace morvane {

Window::Window(std::string_view layout, const Widget& parent) : Window(Display::Current().Load(layout, parent)) {
  _raises = !parent;
  Hide();
}

Window::Window(Widget root) : _root(std::move(root)) {
  const Handle<Window> self(*this);
  _root.On("visibleChanged", [self] {
    if (self) self->SceneObject::SetActive(self->IsShown());
  });
  _root.OnRemoved([self] {
    if (self) self->Destroy();
  });
  SceneObject::SetActive(IsShown());
}

Window::~Window() {
  _leaving = true;
  _root.Destroy();
}

void Window::SetActive(bool shown) {
  if (shown && _raises && !IsShown()) _root.Raise();
  _root.SetActive(shown);
}

void Window::Destroy() {
  if (std::exchange(_leaving, true)) return;
  SceneObject::Destroy();
  _root.Destroy();
}

}  // namespace morvane
