// Damage or threat by attacker, in the order the attackers first appeared; that order settles every tie.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/ids.h"

namespace morvane {

class Tally {
 public:
  struct Entry {
    NetId id;
    int32_t value;
  };

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  std::optional<int32_t> Of(NetId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? std::nullopt : std::optional(found->value);
  }

  // Saturates: every taunt more than doubles a threat.
  void Add(NetId id, int64_t amount) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    Entry& entry = found == _entries.end() ? _entries.emplace_back(Entry{id, 0}) : *found;
    entry.value = static_cast<int32_t>(std::clamp<int64_t>(entry.value + amount, INT32_MIN, INT32_MAX));
  }

  void Clear() { _entries.clear(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace morvane
