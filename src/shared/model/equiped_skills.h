// The skills on the action bar for one weapon class.
#pragma once

#include <cstdint>

#include "platform/net/wire.h"
#include "shared/model/constants.h"

namespace morvane {

struct EquipedSkills {
  Array<uint8_t> skills;  // a skill identifier for each slot, 0 for an empty one

  static EquipedSkills EmptySlots() { return {std::vector<uint8_t>(BaseConstants::ActiveSkillSlots)}; }

  bool operator==(const EquipedSkills&) const = default;
};

// Unlike other arrays, the slots travel behind their count plus one, with 0 for an absent array.
template <>
struct Wire<EquipedSkills> {
  static void Write(Writer& writer, const EquipedSkills& value);
  static EquipedSkills Read(Reader& reader);
};

}  // namespace morvane
