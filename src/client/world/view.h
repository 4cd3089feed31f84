// The base of whatever draws an object of the world.
#pragma once

#include "platform/gui/display.h"

namespace morvane {

// Base is Component for the look of a shared object, and SceneObject for something that is nothing but a look.
template <class Base>
class Drawn : public Base {
 protected:
  template <class... Args>
  explicit Drawn(Args&... args) : Base(args...) {
    _display.GetCanvas().Drawing.Connect(*this, [this](Canvas& canvas) {
      if (this->IsActive()) Draw(canvas);
    });
  }

  virtual void Draw(Canvas& canvas) = 0;

  Display& GetDisplay() const { return _display; }
  const Sprite* FindSprite(std::string_view path) const { return _display.FindSprite(path); }
  double Now() const { return this->GetWorld().Time(); }
  // Seconds since it was made.
  double Age() const { return Now() - _born; }

 private:
  Display& _display = Display::Of(this->GetWorld());
  double _born = Now();
};

using View = Drawn<Component>;

// Plays the clip that the object's template names under `key`, if it names one.
inline void PlaySoundOf(const SceneObject& object, std::string_view key) {
  constexpr float kVolume = 0.4f;
  if (!object.Values().Has(key)) return;
  Display::Of(object.GetWorld()).GetAudio().Play(object.Values().Get<std::string>(key), kVolume);
}

// The frame of `sprite` that is due after `seconds`, standing on `position` among the figures.
inline SpriteDraw Standing(const Sprite* sprite, double seconds, Vec2 position) {
  return {.sprite = sprite,
          .frame = sprite ? sprite->FrameAt(seconds) : 0,
          .position = position,
          .order = DepthOrder(position.y)};
}

}  // namespace morvane
