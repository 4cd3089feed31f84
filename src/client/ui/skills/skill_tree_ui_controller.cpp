#include "client/ui/skills/skill_tree_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/skills/skill_display.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

SkillTreeUIController::SkillTreeUIController(const Widget& tree) : BaseUIController(tree) {
  OnClick("back", [this] { Hide(); });
}

void SkillTreeUIController::Open(WeaponType weaponType) {
  _weaponType = weaponType;
  Label(Find("className")).Write(weaponType.Name);
  Image(Find("classPicture")).SetSprite(ClassPicture(weaponType));

  const CharacterSkillType::List types = CharacterSkillType::GetActiveByWeaponType(weaponType.Id).value();
  std::map<int, std::vector<const SkillModel*>> byLevel;
  for (const CharacterSkillType type : types) {
    const SkillModel& skill = SkillsData::Instance().Get(type.Id);
    byLevel[skill.LevelReq()].push_back(&skill);
  }

  _tierList.Clear();
  _tiers.clear();
  _levelTexts.clear();
  _tierList.Set("columns", static_cast<int>(byLevel.size()));
  size_t depth = 1;
  for (auto& [level, skills] : byLevel) {
    depth = std::max(depth, skills.size());
    const Widget tier = _tiers[level] = _tierList.Add();
    Label(tier.Find("tierName")).Write(fmt::format("Level {}", level));
    std::ranges::stable_sort(skills, {}, &SkillModel::IsPassive);
    for (const SkillModel* skill : skills) AddSkill(tier.Find("skills"), *skill);
  }
  Root().Set("depth", static_cast<int>(depth));
  Show();
}

void SkillTreeUIController::AddSkill(const List& tier, const SkillModel& skill) {
  const CharacterSkillType type = skill.CharacterSkillType();
  const Button node = tier.Add();
  node.Set("objectName", std::string(type.Name));
  DrawSkillEntry(node, skill);
  node.AddListener([this, type] { SkillChosen.Emit(type.Id, _weaponType); });
  _levelTexts[type.Id] = node.Find("level");
}

void SkillTreeUIController::Update() {
  BaseUIController::Update();
  if (!GetPlayer()) return;
  const GameProfession profession = ProfessionOf(*GetPlayer(), _weaponType.Id);
  _remainingPoints.Write(std::to_string(profession.points));
  for (const auto& [level, tier] : _tiers) tier.Set("reached", profession.level >= level);
  for (const auto& [skill, text] : _levelTexts) {
    const int level = SkillLevelOf(*GetPlayer(), skill);
    text.Write(level > 0 ? std::to_string(level) : "");
  }
}

}  // namespace morvane
