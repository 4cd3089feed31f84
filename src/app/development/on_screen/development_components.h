// Development aids that need a display. No shipped scene places them.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

// Walks by the keyboard, through everything.
class TestMoveController : public SceneObject {
 protected:
  void FixedUpdate() override;
};

// Draws a ring round the world's origin, to judge distances by.
class TestScript : public SceneObject {
 public:
  float radius = 6;

 protected:
  void Awake() override;
};

// A "Host" button that turns the running client into a server, by the world's ServerSettings.
class CustomGUI : public Window {
 public:
  CustomGUI();

 private:
  void Host();
};

// All five development components, for a world that has a display.
void RegisterOnScreenDevelopmentTypes(ObjectTypes& types);

}  // namespace morvane
