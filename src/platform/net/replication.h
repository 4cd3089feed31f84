// The server's spawned objects: who observes which, and what the observers have yet to be told.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/net/peer.h"

namespace morvane {

class World;

// The server's books on one spawned object.
struct Replica {
  NetworkObject* object = nullptr;
  // Copies of the object's, so that looking around touches no object.
  NetId id = 0;
  Vec2 position{0, 0};
  // The connection whose player it is, while that lasts.
  Peer* owner = nullptr;
  // What the object last named as its peer.
  ConnectionId peer = kNoConnection;
  std::vector<Peer*> observers;
  uint64_t cell = 0;
  bool changed = false, moving = false, turned = false;
  // Whether it had a NetworkName when spawned, which is looked for once, since a search of its components for one that
  // is absent is a cast of each.
  bool named = false;

  // Where it stood when it began to move in the frame `movedInFrame`; this gives its velocity.
  Vec2 frameStart{0, 0};
  uint64_t movedInFrame = 0;
  // What the observers believe.
  Vec2 sentPosition{0, 0}, sentVelocity{0, 0};
  double sentAt = 0;
};

class Replication {
 public:
  // A little more than half the diagonal of the widest view; the gap keeps an object at the edge from flickering.
  static constexpr float kEnterRange = 19.5f, kLeaveRange = 22.5f;

  explicit Replication(World& world) : _world(world) {}

  NetworkObject* Find(NetId id) const;
  size_t Count() const { return _replicas.size(); }

  void Spawn(NetworkObject& object, Peer* owner);
  // Without `announce` no hook of the object runs, which its destructor needs.
  void Remove(NetworkObject& object, bool announce);
  void Forget(Peer& peer);

  void NoteChange(Replica& replica);
  void NoteMove(Replica& replica, Vec2 from);
  void NoteTeleport(Replica& replica);
  void NoteTurn(Replica& replica);

  // Posts the changes of state and of motion of the objects whose turn it is (those whose id leaves this remainder
  // when divided by the number of turns) to their observers. The objects' news is encoded on the world's threads, an
  // object on one, and handed to the observers on them, a peer on one, in the order that one thread would.
  void PostChanges(uint64_t turn, uint64_t turns);
  // For each peer whose turn has come, lets it see what came near its player and lose what went away. Each peer's
  // search runs on one of the world's threads; what it found is applied in the order of the peers.
  void LookAround(const std::vector<Peer*>& peers);
  void LookAround(Peer& peer) { LookAround(std::vector<Peer*>{&peer}); }

 private:
  // An object's news of one step, encoded: for each sight, the change of state that it saw, if any; for a new peer, its
  // share whole; and the motion.
  struct News {
    Replica* replica = nullptr;
    ConnectionId newPeer = kNoConnection;
    std::array<std::optional<Frame>, 3> states;
    std::optional<Frame> peerShare, motion;
    bool isMotion = false, encoded = false;
  };
  // What a peer's search found: the objects to lose and those to see, by id, since what is applied first may remove
  // some.
  struct Sighting {
    std::vector<NetId> gone, near;
  };

  template <class Visit>
  void ForEachNear(Vec2 position, Visit visit) const;
  void EncodeState(News& news) const;
  void EncodeMotion(News& news) const;
  // Queues the frames of the news for each of its observers, and posts the queues.
  void HandOut(std::vector<News>& news);
  Sighting Search(const Peer& peer) const;
  void Apply(Peer& peer, const Sighting& sighting);
  // An object's spawn for each sight, encoded once for all those that begin to observe it while its state stands.
  using Spawns = std::array<std::optional<Frame>, 3>;
  // True where the peer had not observed it.
  bool Observe(Peer& peer, Replica& replica, Spawns* spawns = nullptr);
  void Unobserve(Peer& peer, Replica& replica);
  void AnnounceObservation();
  // The peer that the object names now, where it named another before; the object's code, so only on the game's thread.
  static ConnectionId NewPeer(Replica& replica);
  void PostState(Replica& replica);
  void PostMotionTo(Peer& peer, const Frame& motion) const;

  World& _world;
  NetId _nextId = 1;
  std::unordered_map<NetId, Replica> _replicas;
  std::unordered_map<uint64_t, std::vector<Replica*>> _cells;
  std::vector<Replica*> _alwaysVisible;
  std::map<ConnectionId, Peer*> _ready;
  std::vector<NetId> _changed, _moving;
  // Objects that gained their first observer or lost their last; told once the books are in order again.
  std::vector<Handle<NetworkObject>> _observationChanged;
};

}  // namespace morvane
