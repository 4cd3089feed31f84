// A TestGame in the shipped world, whose player calls on the town's figures.
#pragma once

#include "client/world/town_figure.h"
#include "shared/model/character_main_quest.h"
#include "support/gui/test_game.h"
#include "support/test_state.h"

namespace morvane {

class TownGame : public TestGame {
 public:
  explicit TownGame(const TestCharacter& character = {}, DisplayOptions display = {})
      : TestGame(character, {.shippedWorld = true}, std::move(display)) {}

  TownFigure& Figure(std::string_view role) { return *Handle<TownFigure>(TownFigure::OfRole(GetWorld(), role)); }

  // Puts the player `distance` south of the figure, and clicks on it.
  void TalkTo(const TownFigure& figure, float distance = 1.5f) {
    OnServer().SetPosition(figure.Position() - Vec2{0, distance});
    server.Run(0.5);
    screen.ClickWorld(figure.Position() + Vec2{0, 0.8f});
    server.Settle();
  }
  void TalkTo(std::string_view role, float distance = 1.5f) { TalkTo(Figure(role), distance); }

  void SetQuest(CharacterMainQuest step, bool accepted = false, bool done = false) {
    TestState::MainQuestProgress(OnServer()) = step.Id;
    TestState::MainQuestAccepted(OnServer()) = accepted;
    TestState::MainQuestDone(OnServer()) = done;
    server.Settle();
  }
};

}  // namespace morvane
