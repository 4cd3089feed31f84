// Opens the windows of the world's figures. Each is made at the first click that wants it, and ends with the scene.
#pragma once

#include "client/world/town_figure.h"
#include "platform/core/world.h"
#include "shared/player/player.h"

namespace morvane {

// Has `open` run for every click that counts on a figure of this role.
inline void OpenOnClick(World& world, std::string_view role, std::function<void(World&)> open) {
  TownFigure::Clicked(world, std::string(role)).Connect([&world, open = std::move(open)] { open(world); });
}

template <class UIController>
UIController& WindowOf(World& world) {
  UIController* window = world.Find<UIController>();
  return window ? *window : world.Create<UIController>();
}

template <class UIController>
void Open(World& world) {
  if (auto& window = WindowOf<UIController>(world); !window.IsShown()) window.Open();
}

// For a figure to whom the quest's step `kStep` sends the player: its quest page then, and otherwise its usual window.
template <uint8_t kStep, class Visit, class Usual>
void OpenVisitOr(World& world) {
  const Player& player = *Player::LocalPlayer(world);
  const bool isSent = player.MainQuestIsAccepted() && player.MainQuestProgress() == kStep;
  isSent ? Open<Visit>(world) : Open<Usual>(world);
}

}  // namespace morvane
