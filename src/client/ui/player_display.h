// Small things that several windows show of a player in the same way.
#pragma once

#include <cstdint>

#include "platform/gui/controls.h"

namespace morvane {

class Player;

struct LevelProgress {
  int64_t gained = 0;
  int64_t span = 0;

  static LevelProgress Of(const Player& player);
  double Share() const { return span > 0 ? static_cast<double>(gained) / static_cast<double>(span) : 0; }
};

void DrawPortrait(const Image& portrait, const Player& player);
// Names the active weapon set on a button of that set's colour.
void DrawSetButton(const Button& button, const Player& player);

}  // namespace morvane
