/*
 * Builds one button per weapon class, all of which open the same skill tree, and the tree hands
 * its clicks to a single level-up window. A button draws itself when it gets its player and again
 * at each ProfessionsChanged, so nothing is polled for it.
 */
#include "client/ui/skills/professions_menu_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/skills/profession_skill_info_ui_controller.h"
#include "client/ui/skills/skill_display.h"
#include "client/ui/skills/skill_tree_ui_controller.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// The Name of each type is also the name of its button's widget under "professions", so a type
// added here needs a widget to match.
const WeaponType kProfessions[] = {WeaponType::Sword, WeaponType::Axe, WeaponType::Spear,
                                   WeaponType::Mace,  WeaponType::Bow, WeaponType::Staff};

class ProfessionsButtonUIController : public BaseUIController {
 public:
  ProfessionsButtonUIController(const Widget& button, WeaponType professionType, SkillTreeUIController& treePanel)
      : BaseUIController(button), _professionType(professionType), _treePanel(treePanel) {
    Button(button).AddListener([this] { OpenJobTreePanel(); });
  }

 private:
  void SetupPlayer(Player& player) override {
    // The connection serves later changes; the direct call after it draws the state that the
    // player already has.
    player.ProfessionsChanged().Connect(*this, [this, &player] { UpdateUi(player); });
    UpdateUi(player);
  }

  void UpdateUi(const Player& player) const {
    const GameProfession profession = ProfessionOf(player, _professionType.Id);
    Label(Find("points")).Write(std::to_string(profession.points));
    Label(Find("level")).Write(fmt::format("Level {}", profession.level));
    Bar(Find("experience"))
        .SetFill(static_cast<double>(profession.ActualExperience()) / profession.ActualRequiredExperience());
  }

  void OpenJobTreePanel() const { _treePanel.Open(_professionType); }

  WeaponType _professionType;
  SkillTreeUIController& _treePanel;
};

}  // namespace

ProfessionsMenuUIController::ProfessionsMenuUIController(const Widget& page) : MenuPage(page) {
  // The order of creation matters: the tree is handed the level-up window by reference, and the
  // buttons are handed the tree, so each must exist before the next is made.
  auto& tree =
      Add<SkillTreeUIController>(Find("skillTree"), Add<ProfessionSkillInfoUIController>(Find("levelUpPanel")));
  for (const WeaponType type : kProfessions) {
    Add<ProfessionsButtonUIController>(Find("professions").Find(type.Name), type, tree);
  }
}

}  // namespace morvane
