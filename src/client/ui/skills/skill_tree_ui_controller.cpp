/*
 * Lays out the skills of one weapon class in columns by required level and keeps the changing
 * parts current. Open builds the nodes anew and remembers the tiers and level labels; Update then
 * writes only to these and to the remaining points. A click on a node hands the skill to the
 * level-up window.
 */
#include "client/ui/skills/skill_tree_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/skills/profession_skill_info_ui_controller.h"
#include "client/ui/skills/skill_display.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

namespace {

// A skill that is not learned shows a blank instead of 0.
void SetLevel(const Player& player, uint8_t skill, const Label& text) {
  const int level = SkillLevelOf(player, skill);
  text.Write(level > 0 ? std::to_string(level) : "");
}

}  // namespace

ProfessionDetailsUIController::ProfessionDetailsUIController(const Widget& window) : BaseUIController(window) {
  OnClick("back", &ProfessionDetailsUIController::Close);
}

void ProfessionDetailsUIController::View(WeaponType jobType) {
  // UpdateUi, the tree's Update and ShowSkillInfo all read the class from here, so it has to be
  // set before the window is shown.
  _viewJobType = jobType;
  Label(Find("className")).Write(jobType.Name);
  Image(Find("classPicture")).SetSprite(ClassPicture(jobType));
}

void ProfessionDetailsUIController::UpdateUi(const Player& player) const {
  _remainingPoints.Write(std::to_string(ProfessionOf(player, _viewJobType.Id).points));
}

SkillTreeUIController::SkillTreeUIController(const Widget& tree, ProfessionSkillInfoUIController& skillInfo)
    : ProfessionDetailsUIController(tree), _skillInfo(skillInfo) {}

void SkillTreeUIController::Open(WeaponType weaponType) {
  View(weaponType);
  const CharacterSkillType::List types = CharacterSkillType::GetActiveByWeaponType(weaponType.Id).value();
  // The map sorts by level, so the columns run from the lowest requirement up. Skills that require
  // 1, 10 and 10 make two columns, the second with two nodes.
  std::map<int, std::vector<const SkillModel*>> byLevel;
  for (const CharacterSkillType type : types) {
    const SkillModel& skill = SkillsData::Instance().Get(type.Id);
    byLevel[skill.LevelReq()].push_back(&skill);
  }

  _tierList.Clear();
  // The remembered widgets belong to the rows just cleared. If they were kept, Update would go on
  // writing to nodes of the class shown before.
  _tiers.clear();
  _levelTexts.clear();
  _tierList.Set("columns", static_cast<int>(byLevel.size()));
  // Becomes the size of the fullest tier, and stays at 1 when there are no skills.
  size_t depth = 1;
  for (auto& [level, skills] : byLevel) {
    depth = std::max(depth, skills.size());
    const Widget tier = _tiers[level] = _tierList.Add();
    Label(tier.Find("tierName")).Write(fmt::format("Level {}", level));
    // False sorts before true, so the active skills of a tier come before the passive ones, and
    // the stable sort keeps the order of the type list within each group.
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
  // Captures the type by value, because the local variable is gone by the time of the click.
  node.AddListener([this, type] { ShowSkillInfo(type.Id); });
  _levelTexts[type.Id] = node.Find("level");
}

void SkillTreeUIController::Update() {
  BaseUIController::Update();
  const Player* player = GetPlayer();
  if (!player) return;
  UpdateUi(*player);
  const int reached = ProfessionOf(*player, _viewJobType.Id).level;
  // A tier is reached at exactly its level: a profession of level 10 marks the tiers 1 and 10, but
  // not 20.
  for (const auto& [level, tier] : _tiers) tier.Set("reached", reached >= level);
  for (const auto& [skill, text] : _levelTexts) SetLevel(*player, skill, text);
}

void SkillTreeUIController::ShowSkillInfo(uint8_t skill) const {
  // The level is read at the click and not when the tree is built, since the level-up window
  // counts its pending points from it.
  if (Player* player = GetPlayer()) _skillInfo.ShowInfo(SkillLevelOf(*player, skill), skill, *player, _viewJobType.Id);
}

}  // namespace morvane
