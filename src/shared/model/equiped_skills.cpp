/*
 * Keeps an absent array and an empty one distinct on the wire.
 */
#include "shared/model/equiped_skills.h"

namespace morvane {

void Wire<EquipedSkills>::Write(Writer& writer, const EquipedSkills& value) {
  if (!value.skills) return writer.Write<uint32_t>(0);
  writer.Write(static_cast<uint32_t>(value.skills->size() + 1));
  for (const uint8_t skill : *value.skills) writer.Write(skill);
}

EquipedSkills Wire<EquipedSkills>::Read(Reader& reader) {
  const auto length = reader.Read<uint32_t>();
  // Must come before the subtraction, where 0 would wrap to 4294967295. A length of 1 yields a
  // present, empty array.
  if (length == 0) return {};
  const auto skills = reader.ReadRaw(length - 1);
  return {std::vector(skills.begin(), skills.end())};
}

}  // namespace morvane
