// The kinds of widget that a controller works with. Each is made from the Widget that `Find` returns.
#pragma once

#include <cstddef>

#include "platform/core/vec2.h"
#include "platform/gui/widget.h"

namespace morvane {

// Throws when the item lacks `property`, which shows that it is of another kind.
class Control : public Widget {
 protected:
  Control() = default;
  Control(const Widget& widget, const char* property);
};

// Anything with a `text`.
class Label : public Control {
 public:
  Label() = default;
  Label(const Widget& widget) : Control(widget, "text") {}

  // Also shows the label.
  void SetText(std::string_view text) const;
  void SetText(std::string_view text, const Color& color) const;
  // Leaves a hidden label hidden.
  void Write(std::string_view text) const { Set("text", std::string(text)); }
  std::string Text() const { return Get<std::string>("text"); }
};

// A Picture, or anything else with a `sprite`.
class Image : public Control {
 public:
  Image() = default;
  Image(const Widget& widget) : Control(widget, "sprite") {}

  // A resource path; "" shows nothing.
  void SetSprite(std::string_view path) const { Set("sprite", std::string(path)); }
  std::string SpritePath() const { return Get<std::string>("sprite"); }
};

// A Bar, or a Picture shown in part.
class Bar : public Control {
 public:
  Bar() = default;
  Bar(const Widget& widget) : Control(widget, "fill") {}

  // Kept between 0 and 1.
  void SetFill(double fill) const;
  float Fill() const { return static_cast<float>(Get<double>("fill")); }
  void SetText(std::string_view text) const { Set("text", std::string(text)); }
};

// A Button, Tab, Slot, ListRow or ClickArea.
class Button : public Control {
 public:
  Button() = default;
  Button(const Widget& widget) : Control(widget, "pressed") {}

  void AddListener(Action action) const { On("clicked", std::move(action)); }
  // Replaces every earlier action.
  void SetListener(Action action) const;
  void SetText(std::string_view text) const { Set("text", std::string(text)); }
  void SetSprite(std::string_view path) const { Set("sprite", std::string(path)); }
  void SetSelected(bool selected) const { Set("selected", selected); }
  bool IsSelected() const { return Get<bool>("selected"); }
};

class Toggle : public Control {
 public:
  Toggle() = default;
  Toggle(const Widget& widget) : Control(widget, "checked") {}

  bool IsOn() const { return Get<bool>("checked"); }
  void SetOn(bool on) const { Set("checked", on); }
  void SetOnWithoutNotify(bool on) const { SetWithoutNotify("checked", on); }
  void AddListener(std::function<void(bool)> changed) const;
};

class Slider : public Control {
 public:
  Slider() = default;
  Slider(const Widget& widget) : Control(widget, "value") {}

  float GetValue() const { return static_cast<float>(Get<double>("value")); }
  void SetValue(float value) const { Set("value", value); }
  void SetValueWithoutNotify(float value) const { SetWithoutNotify("value", value); }
  void AddListener(std::function<void(float)> changed) const;
};

class Dropdown : public Control {
 public:
  Dropdown() = default;
  Dropdown(const Widget& widget) : Control(widget, "options") {}

  // Keeps the chosen index where it still exists, and otherwise silently chooses the last option.
  void SetOptions(const std::vector<std::string>& options) const;
  std::vector<std::string> Options() const { return Get<std::vector<std::string>>("options"); }
  int GetValue() const { return Get<int>("currentIndex"); }
  void SetValue(int index) const { Set("currentIndex", Clamped(index)); }
  void SetValueWithoutNotify(int index) const { SetWithoutNotify("currentIndex", Clamped(index)); }
  void AddListener(std::function<void(int)> changed) const;

 private:
  int Clamped(int index) const;
};

// While a field has the focus, the keys go to it and Input does not see them.
class TextField : public Control {
 public:
  TextField() = default;
  TextField(const Widget& widget) : Control(widget, "echoMode") {}

  std::string Text() const { return Get<std::string>("text"); }
  void SetText(std::string_view text) const { Set("text", std::string(text)); }
  void SetTextWithoutNotify(std::string_view text) const { SetWithoutNotify("text", std::string(text)); }
  void SetCharacterLimit(int limit) const { Set("maximumLength", limit); }
  // With the caret at the end and nothing selected.
  void Focus() const;
  bool IsFocused() const { return Get<bool>("focus"); }
  void AddListener(std::function<void(const std::string&)> changed) const;
  // When the field has lost the focus: by Enter, Escape, Tab or a click elsewhere.
  void OnEndEdit(std::function<void(const std::string& text, bool byEnter)> ended) const;
  // When it is left by Enter.
  void OnSubmit(Action action) const;
};

class List : public Control {
 public:
  List() = default;
  List(const Widget& widget) : Control(widget, "rows") {}

  // A new row from the list's template, at the end. `Destroy` on a row removes it alone.
  Widget Add() const;
  Widget AddFirst() const;
  void Clear() const;
  std::vector<Widget> Rows() const;
  std::size_t Count() const { return Rows().size(); }
  // Scrolls back to the top.
  void Rewind() const { Call("rewind"); }
};

class Joystick : public Control {
 public:
  Joystick() = default;
  Joystick(const Widget& widget) : Control(widget, "horizontal") {}

  // Horizontal and vertical, up positive, at most 1 long; zero while it is not held.
  Vec2 Axes() const;
};

}  // namespace morvane
