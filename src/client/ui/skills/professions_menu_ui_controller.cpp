#include "client/ui/skills/professions_menu_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/skills/profession_skill_info_ui_controller.h"
#include "client/ui/skills/skill_display.h"
#include "client/ui/skills/skill_tree_ui_controller.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

const WeaponType kProfessions[] = {WeaponType::Sword, WeaponType::Axe, WeaponType::Spear,
                                   WeaponType::Mace,  WeaponType::Bow, WeaponType::Staff};

}  // namespace

ProfessionsMenuUIController::ProfessionsMenuUIController(const Widget& page) : BaseUIController(page) {
  auto& tree = Add<SkillTreeUIController>(Find("skillTree"));
  auto& skillInfo = Add<ProfessionSkillInfoUIController>(Find("levelUpPanel"));
  for (const WeaponType type : kProfessions) {
    Button(_buttons.Find(type.Name)).AddListener([&tree, type] { tree.Open(type); });
  }
  tree.SkillChosen.Connect(skillInfo, [this, &skillInfo](uint8_t skill, WeaponType type) {
    if (Player* player = GetPlayer()) skillInfo.ShowInfo(SkillLevelOf(*player, skill), skill, *player, type.Id);
  });
}

void ProfessionsMenuUIController::SetupPlayer(Player& player) {
  player.Professions().Callback.Connect(*this, [this, &player] { UpdateUi(player); });
  UpdateUi(player);
}

void ProfessionsMenuUIController::UpdateUi(const Player& player) const {
  for (const WeaponType type : kProfessions) {
    const GameProfession profession = ProfessionOf(player, type.Id);
    const Widget button = _buttons.Find(type.Name);
    Label(button.Find("points")).Write(std::to_string(profession.points));
    Label(button.Find("level")).Write(fmt::format("Level {}", profession.level));
    Bar(button.Find("experience"))
        .SetFill(static_cast<double>(profession.ActualExperience()) / profession.ActualRequiredExperience());
  }
}

}  // namespace morvane
