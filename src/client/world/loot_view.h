// Draws a pile of coins with its amount, or a chest by its rarity; faint while it is somebody else's.
#pragma once

#include "client/world/view.h"

namespace morvane {

class Loot;

class LootView : public View {
 public:
  explicit LootView(Loot& loot);

 private:
  void Draw(Canvas& canvas) override;

  Loot& _loot;
};

}  // namespace morvane
