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

  // An account whose character is on its way into the world, from the entry's first request to the database until
  // it is in the world or stored as offline: its claim is the entry's to give up.
  void BeginEntry(ObjectId accountId) { ++_entering[accountId]; }
  void EndEntry(ObjectId accountId) {
    if (--_entering[accountId] <= 0) _entering.erase(accountId);
  }
  bool IsEntering(ObjectId accountId) const { return _entering.contains(accountId); }
  const std::map<ObjectId, int>& Entering() const { return _entering; }

 private:
  std::map<ConnectionId, ObjectId> _accounts;
  std::map<ObjectId, int> _entering;
};

}  // namespace morvane
