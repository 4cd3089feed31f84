/*
 * Holds the texts and kill targets of the main quest in one constant table and answers a step's
 * queries from it. Each query goes through TextsOf, which uses the step's identifier as the row
 * index, so rows must stay in identifier order. The table has rows 0 to 13; End, 14, is past the
 * last one and falls back to the blank row 0, as any larger identifier does.
 */
#include "shared/model/character_main_quest.h"

#include <fmt/core.h>

#include "shared/model/constants.h"

namespace morvane {

namespace {

using namespace QuestConstants;

struct QuestTexts {
  std::string_view name;
  QuestTargets targets;
  std::string_view description;  // {0} and {1} stand for the kill counts
};

// One row for each step, by identifier.
// clang-format off
constexpr QuestTexts kQuests[] = {
  {"", {}, ""},
  {"Kill crabs and octopus", {"Crabs", CrabKillsCount, "Octopus", OctopusKillsCount},
   "Kill {0} crabs and {1} octopus, you can find them on a beach."},
  {"Talk to Governor", {},
   "Go to outpost and talk to Governor. Go south and at the end turn right."},
  {"Take buff", {},
   "Go to the south or east exit. You will meet Phantom Guardian there - Ensley on the south and Fayette on the east."},
  {"Kill scorpions and spiders", {"Scorpions", ScorpionsKillsCount, "Spiders", SpidersKillsCount},
   "Kill {0} scorpions and {1} spiders. You can find them around south and east outpost entrance"},
  {"Kill snakes", {"Snakes", SnakesKillsCount, "", 0},
   "Kill {0} snakes. Take south exit and fallow main road. You will meet them eventually"},
  {"Talk to Enchanter", {},
   "Talk to Enchanter. You can find him in outpost."},
  {"Enchant item", {},
   "Enchant any item with Orb of Divine."},
  {"Kill boars", {"Boars", BoarsKillsCount, "", 0},
   "Kill {0} boars. You can find them where the road turns to north, go south from that turn."},
  {"Talk to Devil Arena Guardian", {},
   "Talk to Devil Arena Guardian. You can find him in outpost."},
  {"Talk to Chaos Chastle Guardian", {},
   "Talk to Chaos Chastle Guardian. You can find him in outpost."},
  {"Talk to Marketplace", {},
   "Talk to Marketplace. You can find her in outpost."},
  {"Talk to Reset Manager", {},
   "Talk to Reset Manager. You can find him in outpost."},
  {"Kill eagles", {"Eagles", EaglesKillsCount, "", 0},
   "Kill {0} eagles. You can find them north from boars spot."},
};
// clang-format on

const QuestTexts& TextsOf(uint8_t id) { return kQuests[id < std::size(kQuests) ? id : 0]; }

}  // namespace

std::string CharacterMainQuest::GetQuestName() const { return std::string(TextsOf(Id).name); }

// The format string is picked at run time, so fmt cannot check it while compiling, and a malformed
// placeholder throws here. Both counts are passed for every step; fmt ignores arguments the text
// does not use, so the snakes step reads only {0}.
std::string CharacterMainQuest::GetDescription() const {
  const QuestTexts& texts = TextsOf(Id);
  return fmt::format(fmt::runtime(texts.description), texts.targets.firstCount, texts.targets.secondCount);
}

// Gives the goals of the step, not the character's own FirstProgress and SecondProgress.
QuestTargets CharacterMainQuest::GetProgress() const { return TextsOf(Id).targets; }

}  // namespace morvane
