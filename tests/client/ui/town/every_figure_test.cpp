#include <gmock/gmock.h>

#include "support/gui/town_game.h"

namespace morvane {
namespace {

TEST(TownFigureTest, EveryFigureOfTheShippedWorldOpensAWindowThatLetsGoAgain) {
  TownGame game({.level = 100, .edit = [](Character& character) { character.Vitality = 5000; }});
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
    game.Look("figure_" + figure->Role());
    game.Click("close");
    ASSERT_FALSE(game.screen.IsShown("close"));
    ASSERT_FALSE(game.Own().IsBlocked());
  }
}

}  // namespace
}  // namespace morvane
