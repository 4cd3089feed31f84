/*
 * Holds the parties by id and carries out joining, leaving, kicking and ending. An operation tests
 * its conditions, then passes the changed value to BroadcastChanges, which pushes it to the
 * members and stores it, or the party to EndParty, which clears it for the members and drops it.
 * Members are kept as nicknames and looked up in the world at each push, so one who is away is
 * passed over.
 */
#include "server/social/party_service.h"

#include "server/social/player_party.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

bool IsPair(const Party& party) { return party.members->size() <= 2; }

}  // namespace

void PartyService::FormParty(const Player& inviter, const Player& accepter) {
  if (inviter.Nickname() == accepter.Nickname()) return;
  BroadcastChanges(Party(_nextPartyId++, inviter.Nickname(), accepter.Nickname()));
}

void PartyService::AddToParty(int32_t partyId, const Player& accepter) {
  auto party = FindParty(partyId);
  if (!party || party->IsFull() || party->Contains(accepter.Nickname())) return;
  party->members->push_back(accepter.Nickname());
  BroadcastChanges(*party);
}

void PartyService::KickFromParty(int32_t partyId, const std::string& requester, const std::string& memberName) {
  const auto party = FindParty(partyId);
  // LeaveParty refuses the leader, so a leader who names itself here changes nothing.
  if (party && party->leader() == requester) LeaveParty(partyId, memberName);
}

void PartyService::LeaveParty(int32_t partyId, const std::string& member) {
  auto party = FindParty(partyId);
  if (!party || party->leader() == member || !party->Contains(member)) return;
  // Tested before the erase, so that EndParty still finds both names: with two members, one
  // leaving ends the party for both; with three, two remain.
  if (IsPair(*party)) return EndParty(*party);
  std::erase(*party->members, member);
  BroadcastChanges(*party);
  // The member is no longer in the list, so the push above has passed it by.
  BroadcastTo(member, Party::Empty);
}

void PartyService::DismissParty(int32_t partyId, const std::string& requester) {
  const auto party = FindParty(partyId);
  if (party && (party->leader() == requester || IsPair(*party))) EndParty(*party);
}

std::optional<Party> PartyService::FindParty(int32_t partyId) const {
  const auto entry = _parties.find(partyId);
  return entry == _parties.end() ? std::nullopt : std::optional(entry->second);
}

void PartyService::EndParty(const Party& party) {
  for (const std::string& member : *party.members) BroadcastTo(member, Party::Empty);
  _parties.erase(party.partyId);
}

void PartyService::BroadcastChanges(const Party& party) {
  for (const std::string& member : *party.members) BroadcastTo(member, party);
  _parties.insert_or_assign(party.partyId, party);
}

void PartyService::BroadcastTo(const std::string& member, const Party& party) const {
  if (Player* player = Player::OnlinePlayers(GetWorld()).Find(member)) player->Get<PlayerParty>().ServerSetParty(party);
}

}  // namespace morvane
