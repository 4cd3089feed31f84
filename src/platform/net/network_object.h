// An object that the server spawns on the clients near it, with synchronised state, commands and calls.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/signal.h"
#include "platform/net/ids.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace morvane {

class Replication;
struct Replica;

class NetworkObject : public SceneObject {
 public:
  ~NetworkObject() override;

  // 0 until it is first spawned; then the same for life.
  NetId GetNetId() const { return _netId; }
  bool IsSpawned() const { return _spawned; }
  bool IsServer() const;
  bool IsClient() const { return !IsServer(); }
  // On a client: this is its own player. Known from before the object wakes.
  bool IsLocalPlayer() const { return _localPlayer; }

  // The rest of this block is the server's.
  // The connection whose player this is, which may have closed since; kNoConnection for any other object.
  ConnectionId OwnerConnection() const { return _ownerConnection; }
  bool HasObservers() const;
  bool IsObservedBy(ConnectionId connection) const;
  // Shows the object to the clients in range. It needs a template, from which they make their copies.
  void Spawn();
  // Takes it from the clients and empties its collections. It keeps stepping and can be spawned again at once.
  void Unspawn();
  // Moves it so that clients jump to the place rather than glide there.
  void Teleport(Vec2 position);
  // Takes it from the clients at once, but leaves its state for OnDestroy to read.
  void Destroy() override;
  // The connection that is also sent the members for the owner and its peer (Audience::OwnerAndPeer), or none.
  // Asked whenever the state changes; a peer newly named is sent that share whole.
  virtual ConnectionId PeerConnection() const { return kNoConnection; }

  // The members that a client of this sight is sent, in order: an owner sees all, a peer all but the owner's.
  void WriteState(Writer& writer, Audience sight = Audience::Owner) const;
  void ReadState(Reader& reader, Audience sight = Audience::Owner);
  // What changed among the members of this sight since the changes were last forgotten; false when nothing did.
  bool WriteDelta(Writer& writer, Audience sight) const;
  // The members of the owner and its peer, as a change, for a peer newly named; false when there are none.
  bool WritePeerShare(Writer& writer) const;
  void ForgetChanges();
  void ReadDelta(Reader& reader);
  size_t MemberCount() const { return _members.size(); }
  const SyncedMember& Member(size_t number) const { return *_members.at(number); }
  const std::vector<RemoteCallBase*>& RemoteCalls() const { return _calls; }
  // The direction that its Motion frames carry, if it has one.
  SyncedFacing* Facing() const { return _facing; }
  const RemoteCallBase* FindRemoteCall(uint16_t id) const;

  // For components; each follows the virtual operation of the same name.
  Signal<> StartedOnServer, StartedOnClient, StartedAsLocalPlayer;
  // Server: it gained its first observer (true) or lost its last (false).
  Signal<bool> ObservedChanged;
  // Server: a command could not be carried out because the database failed.
  Signal<> CommandFailedOnDatabase;
  // Server: asked before each command of the owner's runs; one that it refuses is dropped.
  std::function<bool(const RemoteCallBase&)> admitsCommand;

 protected:
  NetworkObject();

  // At each spawn, before the first state is sent.
  virtual void OnStartServer() {}
  // After the object has woken and read its first state.
  virtual void OnStartClient() {}
  virtual void OnStartLocalPlayer() {}
  virtual void OnObservedChanged(bool /*observed*/) {}

  // Both are chosen before the first spawn.
  void SetAlwaysVisible() { _alwaysVisible = true; }
  // For an object that every side moves by itself.
  void SendNoMotion() { _sendsMotion = false; }

 private:
  friend class NetworkClient;
  friend class RemoteCallBase;
  friend class Replication;
  friend class SyncedMember;
  friend class SyncedFacing;

  // A change numbers its members in seven bits.
  static constexpr size_t kMostMembers = 127;

  void OnMoved(Vec2 from) final;
  void NoteChange();
  void NoteTurn();

  NetId _netId = 0;
  ConnectionId _ownerConnection = kNoConnection;
  bool _spawned = false, _localPlayer = false, _alwaysVisible = false, _sendsMotion = true;
  std::bitset<kMostMembers> _dirty;
  std::vector<SyncedMember*> _members;
  SyncedFacing* _facing = nullptr;
  std::vector<RemoteCallBase*> _calls;
  // In the same order; packed, since every command is looked up here.
  std::vector<uint16_t> _callIds;
  // The server's books on the object while it is spawned.
  Replica* _replica = nullptr;
};

// Gives the clients' copies the name that the object has on the server when they first see it.
class NetworkName : public Component {
 public:
  explicit NetworkName(NetworkObject& object) : Component(object) {}
};

// The object of this world that is spawned under the id, or none.
NetworkObject* FindSpawnedObject(World& world, NetId id);

// The same, and none as well when it is not a T.
template <class T>
T* FindSpawned(World& world, NetId id) {
  return dynamic_cast<T*>(FindSpawnedObject(world, id));
}

namespace NetworkServerExtensions {

// Finds a spawned object that is a T, or its component of that type.
template <class T>
bool TryGetComponent(World& world, NetId id, T*& component) {
  NetworkObject* object = FindSpawnedObject(world, id);
  component = dynamic_cast<T*>(object);
  if (object && !component) component = object->Find<T>();
  return component != nullptr;
}

}  // namespace NetworkServerExtensions
}  // namespace morvane
