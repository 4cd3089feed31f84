/*
 * Connects a spawned object to the server's books and turns its synchronised members into bytes
 * and back. `_replica` is the switch: while it is null, moves, turns and changes are reported to
 * nobody, and unspawning does nothing. State travels either whole, as bare members in order, or as
 * a change, in which each member is preceded by its number. Both forms depend on the two ends
 * holding the same members in the same order.
 */
#include "platform/net/network_object.h"

#include <algorithm>

#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/net/replication.h"

namespace morvane {

NetworkObject::NetworkObject() = default;

NetworkObject::~NetworkObject() {
  // The derived parts are already gone here, so the removal is passed false, where Unspawn and
  // Destroy pass true.
  if (_replica) GetWorld().Server().Objects().Remove(*this, false);
}

bool NetworkObject::IsServer() const { return GetWorld().IsServer(); }

bool NetworkObject::HasObservers() const { return _replica && !_replica->observers.empty(); }

bool NetworkObject::IsObservedBy(ConnectionId connection) const {
  return _replica && std::ranges::count(_replica->observers, connection, &Peer::id) > 0;
}

void NetworkObject::Spawn() {
  if (ServerOnly()) GetWorld().Server().Objects().Spawn(*this, nullptr);
}

void NetworkObject::Unspawn() {
  if (!_replica) return;
  // Emptied first: the removal runs hooks, and one that spawns it again must not show what is then emptied unseen.
  for (SyncedMember* member : _members) {
    if (auto* collection = dynamic_cast<SyncedCollection*>(member)) collection->Reset();
  }
  GetWorld().Server().Objects().Remove(*this, true);
}

void NetworkObject::Teleport(Vec2 position) {
  SetPosition(position);
  if (_replica) GetWorld().Server().Objects().NoteTeleport(*_replica);
}

void NetworkObject::Destroy() {
  SceneObject::Destroy();
  if (_replica) GetWorld().Server().Objects().Remove(*this, true);
}

void NetworkObject::OnMoved(Vec2 from) {
  if (_replica) GetWorld().Server().Objects().NoteMove(*_replica, from);
}

void NetworkObject::NoteChange() {
  // Once `changed` is set, further changes cost only this test.
  if (_replica && !_replica->changed) GetWorld().Server().Objects().NoteChange(*_replica);
}

void NetworkObject::NoteTurn() {
  if (_replica) GetWorld().Server().Objects().NoteTurn(*_replica);
}

// No numbers are written, so ReadState must be given the same sight; with another it would take
// one member's bytes for the next one's.
void NetworkObject::WriteState(Writer& writer, Audience sight) const {
  for (const SyncedMember* member : _members) {
    if (member->GetAudience() <= sight) member->WriteAllFor(writer, sight);
  }
}

void NetworkObject::ReadState(Reader& reader, Audience sight) {
  for (SyncedMember* member : _members) {
    if (member->GetAudience() <= sight) member->ReadAll(reader);
  }
}

namespace {

// Each member is its number, with the top bit set on the last, then its change.
template <class Write>
bool WriteNumbered(Writer& writer, const std::vector<size_t>& numbers, Write write) {
  // For members 2 and 5 the number bytes are 0x02 and 0x85. An empty list writes nothing, not even
  // an end mark, so a false result means there is nothing for ReadDelta to read.
  for (size_t place = 0; place < numbers.size(); ++place) {
    writer.Write(static_cast<uint8_t>(numbers[place] | (place + 1 == numbers.size() ? 0x80 : 0)));
    write(numbers[place]);
  }
  return !numbers.empty();
}

}  // namespace

bool NetworkObject::WriteDelta(Writer& writer, Audience sight) const {
  std::vector<size_t> numbers;
  for (size_t number = 0; number < _members.size(); ++number) {
    // The dirty bits stay set, so the same changes can be written again for another sight until
    // ForgetChanges.
    if (_dirty.test(number) && _members[number]->GetAudience() <= sight) numbers.push_back(number);
  }
  return WriteNumbered(writer, numbers, [&](size_t number) { _members[number]->WriteChangeFor(writer, sight); });
}

bool NetworkObject::WritePeerShare(Writer& writer) const {
  std::vector<size_t> numbers;
  for (size_t number = 0; number < _members.size(); ++number) {
    // Dirty or not, since a new peer has seen none of these; the form is still one that ReadDelta
    // takes.
    if (_members[number]->GetAudience() == Audience::OwnerAndPeer) numbers.push_back(number);
  }
  return WriteNumbered(writer, numbers, [&](size_t number) { _members[number]->WriteAllAsChange(writer); });
}

void NetworkObject::ForgetChanges() {
  // The bits tell which members to clear, so they are reset last.
  for (size_t number = 0; number < _members.size(); ++number) {
    if (_dirty.test(number)) _members[number]->ForgetChanges();
  }
  _dirty.reset();
}

void NetworkObject::ReadDelta(Reader& reader) {
  for (bool last = false; !last;) {
    const auto field = reader.Read<uint8_t>();
    last = field & 0x80;
    const size_t number = field & 0x7F;
    // Members read before a bad number keep their new values.
    if (number >= _members.size()) throw WireError("a change names a member that the object does not have");
    _members[number]->ReadChange(reader);
  }
}

const RemoteCallBase* NetworkObject::FindRemoteCall(uint16_t id) const {
  const auto found = std::ranges::find(_callIds, id);
  // The place in `_callIds` is also the place in `_calls`.
  return found == _callIds.end() ? nullptr : _calls[static_cast<size_t>(found - _callIds.begin())];
}

NetworkObject* FindSpawnedObject(World& world, NetId id) {
  if (world.IsServer()) return world.Server().Objects().Find(id);
  const auto& spawned = world.Client().Spawned();
  const auto found = spawned.find(id);
  return found == spawned.end() ? nullptr : found->second.Get();
}

}  // namespace morvane
