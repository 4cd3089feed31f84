// A handle to one item of a layout. Copies are cheap; once the item is gone, every operation does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/color.h"

namespace morvane {

class Widget {
 public:
  using Action = std::function<void()>;
  using Value = std::variant<bool, int, double, std::string, Color, std::vector<std::string>>;
  struct Link;

  Widget() = default;
  explicit Widget(std::shared_ptr<Link> link) : _link(std::move(link)) {}

  // The nearest descendant with this `objectName`; "a/b" looks for b within a, and a number picks a list's row.
  // Throws when there is none. The result converts to any kind of handle: `Button close = root.Find("close");`.
  Widget Find(std::string_view path) const;
  bool Has(std::string_view path) const;
  // Whether the item still exists.
  explicit operator bool() const;

  void SetActive(bool shown) const;
  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }
  // Whether it and everything around it is shown.
  bool IsShown() const;
  // Puts it over its siblings of the same `z`.
  void Raise() const;
  // Removes the item for good. Safe inside its own handlers.
  void Destroy() const;

  void SetEnabled(bool enabled) const { Set("enabled", enabled); }
  bool IsEnabled() const { return Get<bool>("enabled"); }
  void SetOpacity(float opacity) const { Set("opacity", opacity); }
  void SetColor(const Color& color) const { Set("color", color); }
  // The colour last set, also where a label shows it lightened.
  Color GetColor() const { return Get<Color>("color"); }

  // Any property, also one that the layout declares itself. Both throw when the item has none of that name.
  void Set(const char* property, const Value& value) const;
  template <class T>
  T Get(const char* property) const {
    return std::get<T>(Read(property, T{}));
  }

  // Adds an action to any signal of the item. Actions run with the display's world current, and may replace themselves.
  void On(const char* signal, Action action) const;
  void RemoveListeners(const char* signal) const;
  // When it, or something around it, has been destroyed.
  void OnRemoved(Action action) const { On("destroyed", std::move(action)); }

  // For the code of this folder only.
  const std::shared_ptr<Link>& GetLink() const { return _link; }

 protected:
  void SetWithoutNotify(const char* property, const Value& value) const;
  void Call(const char* function) const;

 private:
  Value Read(const char* property, const Value& kind) const;

  std::shared_ptr<Link> _link;
};

// The colours of dimmed and hidden icons.
constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
constexpr Color Invisible(Color color) { return SetAlpha(color, 0); }
constexpr Color HalfInvisible(Color color) { return SetAlpha(color, 0.5f); }

}  // namespace morvane
