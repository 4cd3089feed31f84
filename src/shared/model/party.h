// A party as its members see it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/wire.h"

namespace morvane {

struct Party {
  int32_t partyId = 0;         // 0 for a player in no party
  Array<std::string> members;  // leader first
  MORVANE_FIELDS(partyId, members)

  static constexpr int Capacity = 5;
  static const Party Empty;

  Party() = default;
  Party(int32_t id, const std::string& leader, const std::string& member)
      : partyId(id), members(std::vector{leader, member}) {}

  // Only for a party whose identifier is not 0.
  const std::string& leader() const { return members.value().at(0); }
  bool Contains(std::string_view memberName) const { return members && std::ranges::count(*members, memberName) > 0; }
  bool IsFull() const { return members && members->size() == Capacity; }

  bool operator==(const Party&) const = default;
};

inline const Party Party::Empty{};

}  // namespace morvane
