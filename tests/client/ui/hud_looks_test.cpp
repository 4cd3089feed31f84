// Opens every window of the heads-up display at each supported size, and checks that no text is cut off.
#include <gtest/gtest.h>

#include "client/world/player_targeting.h"
#include "server/loot/game_drop_manager.h"
#include "shared/model/character_equipment_type.h"
#include "support/gui/test_game.h"

namespace morvane {
namespace {

using Slot = CharacterEquipmentType;
using Skill = CharacterSkillType;

// The option bytes are moved into the item. Without an additional option, a default-built one
// supplies the Id.
GameItem Fine(std::string_view name, uint8_t level, OptionIds::Bytes options, AdditionalOption additional = {}) {
  GameItem item = TestItem(name, 1, level);
  item.SetOptions(OptionIds(std::move(options)));
  item.additionalOption = additional.Id;
  return item;
}

// Passed as the edit step of Veteran below. It gives the pages something to show: points to spend,
// a quest under way, skills and a filled sword bar.
void Train(Character& character) {
  character.Strength = 160;
  character.Agility = 70;
  character.Vitality = 55;
  character.Points = 5;
  character.Experience += 14000;
  // Assigned first, as the next two lines reach into the quest through it.
  character.CharacterMainQuest = CharacterMainQuest::BeachTutorial;
  character.CharacterMainQuest->IsAccepted = true;
  character.CharacterMainQuest->FirstProgress = 4;
  for (CharacterProfession& profession : character.Professions) {
    // Replaces the sword entry alone and leaves the other professions as they were.
    if (profession.WeaponType == WeaponType::Sword) profession = {19, 65000, 3, WeaponType::Sword};
  }
  for (const Skill skill : {Skill::MightySlash, Skill::Slash, Skill::CuttingSlash, Skill::Taunt, Skill::SpinningSlash,
                            Skill::ProtectionShield, Skill::AimedArrow}) {
    // Spreads the levels from 1 to 5: an Id of 7, for example, gives 1 + 7 % 5 = 3.
    character.Skills.push_back({skill, 1 + skill.Id % 5, {}});
  }
  for (CharacterEquipedSkills& bar : character.EquipedSkillsSets) {
    if (bar.WeaponType != WeaponType::Sword) continue;
    // Four skills and an empty last place, so the bar has both filled and free slots.
    bar = {WeaponType::Sword, Skill::MightySlash, Skill::Slash, Skill::SpinningSlash, Skill::Taunt, {}};
  }
}

// Serves as the hero, as the other player who is inspected, and as the source of the dropped
// items. The first item carries four options and an additional one, which makes its card the
// fullest.
TestCharacter Veteran(std::string name) {
  return {.name = std::move(name),
          .level = 34,
          .coins = 128450,
          .inventory = {Fine("Legendary Boots", 9, {7, 9, 11, 13}, AdditionalOption::Strong),
                        Fine("Lightning Sword", 5, {1, 4, 5}), TestItem("Hi-Potion", 24), TestItem("Ether", 12),
                        Fine("Ring", 2, {8}, AdditionalOption::AdditionalHp), TestItem("Angel Wings"),
                        TestItem("Orb of Blessing"), TestItem("Town Portal Scroll", 3), Fine("Tiger Bow", 3, {2, 14}),
                        TestItem("Devil Arena Invitation"), TestItem("Safeguard")},
          .equipment = {{Slot::Weapon, Fine("Gladius", 4, {3})},
                        {Slot::OffHand, TestItem("Round Shield")},
                        {Slot::SubWeapon, TestItem("Short Bow")},
                        {Slot::Helmet, Fine("Bronze Helmet", 3, {7, 10})},
                        {Slot::Armor, TestItem("Bronze Armor")},
                        {Slot::Boots, TestItem("Bronze Boots")},
                        {Slot::LeftRing, TestItem("Ring")}},
          .edit = Train};
}

struct Device {
  std::string name;
  DisplayOptions display;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

// The helpers end in Look, which names the picture after device and step, such as hud_touch_stats.
// The widgets they click depend on what the step before left open, so the order of the calls
// matters.
class HudLooks : public testing::TestWithParam<Device> {
 protected:
  void Look(const std::string& name) { game.Look("hud_" + GetParam().name + "_" + name); }
  void Open(std::string_view button, const std::string& name) {
    game.Click(button);
    Look(name);
  }
  void OpenFromCommandMenu(std::string_view button, const std::string& name) {
    game.Click("openCommands");
    Open(button, name);
  }

  TestGame game{Veteran("Aldric"), {.shippedWorld = true}, GetParam().display};
};

TEST_P(HudLooks, TheMenusAreReadable) {
  Open("openCommands", "commands");
  Open("openStats", "stats");
  Open("Wisdom/info", "stat_info");
  game.Click("menu/close");

  OpenFromCommandMenu("openInventory", "inventory");
  Open("items/0", "item_cards");
  Open("inventoryItemInfo/destroy", "destroy");
  game.Click("menu/close");

  OpenFromCommandMenu("openProfessions", "professions");
  // Held as std::string so that the path can be put together with +. The sword tree comes last,
  // outside the loop, because the next step opens one of its skills.
  for (const std::string profession : {"Axe", "Spear", "Mace", "Bow", "Staff"}) {
    Open("professions/" + profession, "tree_" + profession);
    game.Click("skillTree/back");
  }
  Open("professions/Sword", "tree_Sword");
  Open("skillTree/MightySlash", "level_up");
  game.Click("menu/close");

  OpenFromCommandMenu("openSkills", "skills");
  Open("setOne/skills/2", "skill_info");
  // The skill card from the step above must still be open.
  Open("skillInfo/assign", "assign");
}

TEST_P(HudLooks, TheDisplayAndItsPanelsAreReadable) {
  Player& hero = game.OnServer();
  hero.AddBuff({.buffType = BuffType::Protect, .start = hero.NetworkTime(), .duration = 60});
  // This buff lasts 4 seconds and the other 60, so the picture shows both, and the Run(5) below
  // outlasts the short one.
  hero.AddBuff({.buffType = BuffType::RiseMorale, .start = hero.NetworkTime(), .duration = 4});
  game.Click("actionBar/skill3");
  Look("display");
  game.server.Run(5);
  Open("openOptions", "options");
  game.Click("optionsPanel/close");
  OpenFromCommandMenu("openQuests", "quest");
  game.Click("questLog/close");

  // Placed beside the hero after joining, since Veteran sets no position.
  game.server.Join(Veteran("Brannoch")).OnServer().Teleport(hero.Position() + Vec2{-3, -1});
  game.server.Settle();
  game.Own().Targeting().ClientSelectPlayer("Brannoch");
  // One update lets the display take up the selection before playerInformation is clicked.
  game.screen.Step();
  game.Click("playerInformation");
  Open("tradeInvitation", "target");
  Open("inspect", "inspect");
  game.Click("inspectPanel/close");

  // The name does not matter here: the call serves for its items, the first three of which are
  // dropped.
  const std::vector<GameItem> carried = Veteran("").inventory;
  GameDropManager::Singleton()->Create({carried.begin(), carried.begin() + 3}, hero.Position() + Vec2{-1, -1},
                                       hero.Map());
  game.server.Settle();
  Open("pickUp", "loot");
  game.Click("lootWindow/close");

  // Three messages and a deadly blow arrive together, so the last picture has the respawn panel
  // and the messages at once.
  hero.TargetRpcShowServerMessage("The Devil Arena opens in 5 minutes");
  hero.TargetRpcShowGameMessage("Crab: 4/10");
  hero.TargetRpcShowErrorMessage("There is no space in inventory");
  hero.DealDamage(100000, DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
  game.server.Settle();
  Look("respawn");
}

// The device name becomes part of the test name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, HudLooks,
                         testing::Values(Device{"desktop", {}}, Device{"large", {.width = 1920, .height = 1080}},
                                         Device{"touch", TouchDisplay()}),
                         [](const auto& device) { return device.param.name; });

}  // namespace
}  // namespace morvane
