// The catalogue: the one model of every skill, by its CharacterSkillType identifier.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "shared/model/buff_model.h"
#include "shared/skills/skill_model.h"

namespace morvane {

class SkillsData {
 public:
  using Models = std::array<std::unique_ptr<const SkillModel>, 256>;

  static const SkillsData& Instance();

  // None for an identifier that names no skill.
  const SkillModel* Find(uint8_t id) const { return _skillsData[id].get(); }
  // None as well for a skill of another kind.
  template <class Kind>
  const Kind* Find(uint8_t id) const {
    return dynamic_cast<const Kind*>(Find(id));
  }
  // Throws std::invalid_argument for an identifier that names no skill.
  const SkillModel& Get(uint8_t id) const;

 private:
  SkillsData();

  Models _skillsData;
};

// The resource path of a skill's icon.
std::string SkillIconPath(const SkillModel& skill);

// A buff goes by the name and the icon of the skill that grants it.
namespace BuffTypeExtensions {

std::string_view GetName(BuffType buffType);
std::string GetIcon(BuffType buffType);

}  // namespace BuffTypeExtensions
}  // namespace morvane
