#include <gmock/gmock.h>

#include "support/gui/town_game.h"

namespace morvane {
namespace {

class TownFigureTest : public testing::TestWithParam<bool> {};

// On the desktop and on a phone's screen with its controls.
TEST_P(TownFigureTest, EveryFigureOfTheShippedWorldOpensAWindowThatLetsGoAgain) {
  const bool touch = GetParam();
  TownGame game({.level = 100, .edit = [](Character& character) { character.Vitality = 5000; }},
                touch ? TouchDisplay() : DisplayOptions{});
  // A step at which the governor has something to say, and nobody else is waiting for the player.
  game.SetQuest(CharacterMainQuest::TakeBuff);
  const std::vector<TownFigure*> figures = game.GetWorld().FindAll<TownFigure>();
  ASSERT_GE(figures.size(), EnumValues<NpcType>().size() + EnumValues<WarpPoint>().size());

  for (const TownFigure* figure : figures) {
    SCOPED_TRACE(figure->Role());
    game.TalkTo(*figure);
    if (!game.screen.IsShown("close")) {
      ADD_FAILURE() << "No window has opened";
      continue;
    }
    game.Look((touch ? "figure_touch_" : "figure_") + figure->Role());
    game.Click("close");
    ASSERT_FALSE(game.screen.IsShown("close"));
    ASSERT_FALSE(game.Own().IsBlocked());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TownFigureTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace morvane
