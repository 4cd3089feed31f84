// The controller of a layout, or of a part of one. docs/windows.md shows how one is written.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/display.h"

namespace morvane {

// It is active exactly while its widget is shown, so a hidden window, or one inside a hidden window, takes no steps and
// runs no routines but keeps its subscriptions. The window and its widget end together, whichever is destroyed.
class Window : public SceneObject {
 public:
  ~Window() override;

  const Widget& Root() const { return _root; }
  // Also puts a window that was hidden over the others.
  void SetActive(bool shown);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsShown() const { return _root.IsShown(); }
  void Destroy() override;

 protected:
  // Loads content/ui/<layout>.qml, hidden, on the screen or within `parent`.
  explicit Window(std::string_view layout, const Widget& parent = {});
  // Takes charge of a widget that exists, such as a page or a list's row, and leaves it as it is.
  explicit Window(Widget root);

  Widget Find(std::string_view path) const { return _root.Find(path); }
  Display& GetDisplay() const { return Display::Of(GetWorld()); }

  void OnClick(std::string_view button, Widget::Action action) const {
    Button(Find(button)).AddListener(std::move(action));
  }
  template <class Self>
  void OnClick(std::string_view button, void (Self::*action)()) {
    OnClick(button, [this, action] { (static_cast<Self*>(this)->*action)(); });
  }

  // Makes the controller of something within this window, which therefore lasts no longer than it.
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return GetWorld().Create<T>(std::forward<Args>(args)...);
  }

 private:
  Widget _root;
  bool _leaving = false;
  bool _raises = false;
};

}  // namespace morvane
