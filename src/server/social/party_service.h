// The server's parties: every change makes a new value, which is pushed to the members.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/singleton_behaviour.h"
#include "shared/model/party.h"

namespace morvane {

class Player;

// An operation whose conditions fail does nothing.
class PartyService : public SingletonBehaviour<PartyService> {
 public:
  const std::map<int32_t, Party>& parties() const { return _parties; }

  void FormParty(const Player& inviter, const Player& accepter);
  void AddToParty(int32_t partyId, const Player& accepter);
  void KickFromParty(int32_t partyId, const std::string& requester, const std::string& memberName);
  // For anyone but the leader. A party ends when its leader is left alone.
  void LeaveParty(int32_t partyId, const std::string& member);
  // For the leader, or for either member of a party of two.
  void DismissParty(int32_t partyId, const std::string& requester);

 private:
  std::optional<Party> FindParty(int32_t partyId) const;
  void EndParty(const Party& party);
  void BroadcastChanges(const Party& party);
  void BroadcastTo(const std::string& member, const Party& party) const;

  std::map<int32_t, Party> _parties;
  int32_t _nextPartyId = 1;
};

}  // namespace morvane
