/*
 * Builds the table of main quest rewards on first use and then serves it unchanged. Item rewards
 * are made by name through GameItemMapper, so that look-up has to work by the time Instance is
 * first called.
 */
#include "shared/items/quest_data.h"

#include "shared/items/game_item_mapper.h"
#include "shared/items/item_constants.h"
#include "shared/model/character_main_quest.h"

namespace morvane {

namespace {

namespace Name = ItemConstants::Name;
using Step = CharacterMainQuest::Ids;

GameItem Stack(std::string_view name, uint8_t amount) {
  GameItem item = GameItemMapper::MapByName(name);
  // Replaces whatever amount the mapper set; the field limits a stack to 255.
  item.amount = amount;
  return item;
}

GameItem Invitation(std::string_view name) { return GameItemMapper::MapByName(name, 1); }

}  // namespace

const QuestData& QuestData::Instance() {
  // If the constructor throws, nothing is kept and the next call builds the table again.
  static const QuestData instance;
  return instance;
}

// A row without a third value leaves Items absent: KillBoars pays 2600 Xp and 350 Coins, no item.
QuestData::QuestData() {
  // clang-format off
  _mainQuestRewards = {
    {Step::BeachTutorial,             { 300,    0, std::vector{Stack(Name::Potion, 10), Stack(Name::Ether, 10)}}},
    {Step::GoToTownToGovernor,        { 200,    0}},
    {Step::TakeBuff,                  { 300,    0}},
    {Step::KillScorpionsAndSpiders,   { 700,  250}},
    {Step::KillSnakes,                {1250,  250}},
    {Step::TalkToEnchanter,           {1250,    0}},
    {Step::EnchantItem,               {1250, 2500}},
    {Step::KillBoars,                 {2600,  350}},
    {Step::TalkToDevilArenaGuardian,  {1000,    0, std::vector{Invitation(Name::DevilArenaInvitation)}}},
    {Step::TalkToChaosCastleGuardian, {1000,    0, std::vector{Invitation(Name::ChaosCastleInvitation)}}},
    {Step::TalkToMarketplace,         {1000,    0}},
    {Step::TalkToResetManager,        {1000,    0}},
    {Step::KillEagles,                {3840,  400}},
  };
  // clang-format on
}

}  // namespace morvane
