#include "platform/net/network_object.h"

#include <algorithm>

#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/net/replication.h"

namespace morvane {

NetworkObject::NetworkObject() = default;

NetworkObject::~NetworkObject() {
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
  for (SyncedCollection* collection : _collections) collection->Reset();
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
  if (_replica && !_replica->changed) GetWorld().Server().Objects().NoteChange(*_replica);
}

void NetworkObject::WriteState(Writer& writer) const {
  for (const SyncedCollection* collection : _collections) collection->WriteAll(writer);
  for (const SyncedVariable* variable : _variables) variable->Write(writer);
}

void NetworkObject::ReadState(Reader& reader) {
  for (SyncedCollection* collection : _collections) collection->ReadAll(reader);
  for (SyncedVariable* variable : _variables) variable->Read(reader);
}

void NetworkObject::WriteDelta(Writer& writer) {
  uint64_t changedCollections = 0;
  for (size_t i = 0; i < _collections.size(); ++i) changedCollections |= uint64_t{_collections[i]->HasChanges()} << i;
  writer.WriteVarint(changedCollections);
  for (SyncedCollection* collection : _collections) {
    if (collection->HasChanges()) collection->WriteChanges(writer);
  }

  const uint64_t dirty = std::exchange(_dirtyBits, 0);
  for (size_t bit = 0; bit < _variables.size(); ++bit) {
    if (_levelBits >> bit & 1) writer.Write(dirty);
    if (dirty >> bit & 1) _variables[bit]->Write(writer);
  }
}

void NetworkObject::ReadDelta(Reader& reader) {
  const uint64_t changedCollections = reader.ReadVarint();
  for (size_t i = 0; i < _collections.size(); ++i) {
    if (changedCollections >> i & 1) _collections[i]->ReadChanges(reader);
  }

  uint64_t dirty = 0;
  for (size_t bit = 0; bit < _variables.size(); ++bit) {
    if (_levelBits >> bit & 1) dirty = reader.Read<uint64_t>();
    if (dirty >> bit & 1) _variables[bit]->Read(reader);
  }
}

const RemoteCallBase* NetworkObject::FindRemoteCall(uint16_t id) const {
  const auto found = std::ranges::find(_callIds, id);
  return found == _callIds.end() ? nullptr : _calls[static_cast<size_t>(found - _callIds.begin())];
}

NetworkObject* FindSpawnedObject(World& world, NetId id) {
  if (world.IsServer()) return world.Server().Objects().Find(id);
  const auto& spawned = world.Client().Spawned();
  const auto found = spawned.find(id);
  return found == spawned.end() ? nullptr : found->second.Get();
}

}  // namespace morvane
