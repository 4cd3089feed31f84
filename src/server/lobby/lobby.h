// The connections that have logged in, each with its account: `world.Shared<Lobby>()`.
#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "platform/net/ids.h"
#include "platform/store/object_id.h"

namespace morvane {

// A connection stays here while its character is in the world, until it ends.
class Lobby {
 public:
  void Add(ConnectionId connection, ObjectId accountId) { _accounts[connection] = accountId; }
  void Remove(ConnectionId connection) { _accounts.erase(connection); }

  std::optional<ObjectId> AccountOf(ConnectionId connection) const {
    const auto found = _accounts.find(connection);
    return found == _accounts.end() ? std::nullopt : std::optional(found->second);
  }

  bool HasAccount(ObjectId accountId) const {
    return std::ranges::any_of(_accounts, [&](const auto& entry) { return entry.second == accountId; });
  }

  const std::map<ConnectionId, ObjectId>& Entries() const { return _accounts; }

 private:
  std::map<ConnectionId, ObjectId> _accounts;
};

}  // namespace morvane
