// Draws a companion as the pet that its owner wears.
#pragma once

#include "client/world/view.h"

namespace morvane {

class PetController;

class PetView : public View {
 public:
  explicit PetView(PetController& pet);

 private:
  void Draw(Canvas& canvas) override;

  PetController& _pet;
};

}  // namespace morvane
