#include "platform/net/replication.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/network_object.h"

namespace morvane {
namespace {

constexpr float kCellSize = 16;
constexpr double kLookInterval = 0.25;
// Observers carry on along the last velocity they were told, until that is this far from the truth.
constexpr float kLargestDrift = 0.04f;
// Nothing walks this far in one go, so observers are told to jump.
constexpr float kTeleportDistance = 8;

int32_t CellIndex(float coordinate) {
  constexpr float kFarthest = 1e6f;
  return std::abs(coordinate) < kFarthest ? static_cast<int32_t>(std::floor(coordinate / kCellSize)) : 0;
}

uint64_t CellKey(int32_t column, int32_t row) {
  return uint64_t{static_cast<uint32_t>(column)} << 32 | static_cast<uint32_t>(row);
}

uint64_t CellOf(Vec2 position) { return CellKey(CellIndex(position.x), CellIndex(position.y)); }

bool IsWithin(const Replica& replica, Vec2 position, float range) {
  return SquaredLength(replica.position - position) <= range * range;
}

auto PlaceAmongObserved(Peer& peer, const Replica& replica) {
  return std::ranges::lower_bound(peer.observed, replica.id, {}, &Peer::Observed::id);
}

int16_t InVelocityUnits(float speed) {
  return static_cast<int16_t>(std::clamp<long>(std::lround(speed / kVelocityUnit), -INT16_MAX, INT16_MAX));
}

// A moving object's position is rounded, since the next frame corrects it anyway; where it rests, it is exact. The
// facing is left out where the velocity implies it.
Frame MotionFrame(const Replica& replica) {
  const int16_t x = InVelocityUnits(replica.sentVelocity.x), y = InVelocityUnits(replica.sentVelocity.y);
  const bool rests = x == 0 && y == 0;
  Writer body;
  body.Write(Varint{replica.id});
  if (rests) {
    body.Write(replica.object->Position());
  } else {
    WriteRoundedPosition(body, replica.object->Position());
    body.Write(x, y);
  }
  if (const SyncedFacing* facing = replica.object->Facing()) {
    const uint8_t shown = FacingByte(*facing);
    if (rests || FacingByte({static_cast<float>(x), static_cast<float>(y)}) != shown) body.Write(shown);
  }
  return Frame(rests ? FrameKind::Rest : FrameKind::Motion, body);
}

Audience SightOf(const Replica& replica, const Peer& peer) {
  if (replica.owner == &peer) return Audience::Owner;
  return replica.peer == peer.id ? Audience::OwnerAndPeer : Audience::Everyone;
}

Frame SpawnFrame(const NetworkObject& object, Audience sight) {
  const bool named = object.Find<NetworkName>() != nullptr;
  const uint8_t flags = (sight == Audience::Owner ? kSpawnIsLocalPlayer : 0) | (named ? kSpawnHasName : 0) |
                        (sight == Audience::OwnerAndPeer ? kSpawnWithPeerShare : 0);
  Writer body;
  body.Write(Varint{object.GetNetId()}, flags, object.TemplateName(), object.Position(), object.Rotation());
  if (named) body.Write(object.Name());
  object.WriteState(body, sight);
  return Frame(FrameKind::Spawn, body);
}

void RestartMotion(Replica& replica) {
  replica.frameStart = replica.sentPosition = replica.object->Position();
  replica.sentVelocity = {0, 0};
}

}  // namespace

template <class Visit>
void Replication::ForEachNear(Vec2 position, Visit visit) {
  for (int32_t x = CellIndex(position.x - kEnterRange); x <= CellIndex(position.x + kEnterRange); ++x) {
    for (int32_t y = CellIndex(position.y - kEnterRange); y <= CellIndex(position.y + kEnterRange); ++y) {
      const auto cell = _cells.find(CellKey(x, y));
      if (cell == _cells.end()) continue;
      for (Replica* replica : cell->second) {
        if (IsWithin(*replica, position, kEnterRange)) visit(*replica);
      }
    }
  }
}

NetworkObject* Replication::Find(NetId id) const {
  const auto found = _replicas.find(id);
  return found == _replicas.end() ? nullptr : found->second.object;
}

void Replication::Spawn(NetworkObject& object, Peer* owner) {
  if (object._spawned || object.IsDestroyed()) return;
  if (object.TemplateName().empty() && !_ready.empty()) object.Values().Fail("cannot be spawned: it has no template");
  const World::Scope scope(_world);
  if (object._netId == 0) object._netId = _nextId++;
  Replica& replica = _replicas[object._netId] = {.object = &object,
                                                 .id = object._netId,
                                                 .position = object.Position(),
                                                 .owner = owner,
                                                 .cell = CellOf(object.Position())};
  _cells[replica.cell].push_back(&replica);
  object._replica = &replica;
  object._spawned = true;
  if (owner) {
    owner->player = object;
    object._ownerConnection = owner->id;
    _ready[owner->id] = owner;
  }

  Guard([&] { object.OnStartServer(); });
  object.StartedOnServer.Emit();
  if (object._replica != &replica) return;

  if (owner) {
    Observe(*owner, replica);
    owner->nextLook = 0;
  }
  if (object._alwaysVisible) {
    _alwaysVisible.push_back(&replica);
    for (const auto& [id, peer] : _ready) Observe(*peer, replica);
  } else if (!_ready.empty()) {
    ForEachNear(object.Position(), [&](Replica& near) {
      if (near.owner) Observe(*near.owner, replica);
    });
  }
  if (owner) LookAround(*owner);
  AnnounceObservation();
}

void Replication::Remove(NetworkObject& object, bool announce) {
  Replica& replica = *object._replica;
  if (announce) PostState(replica);
  while (!replica.observers.empty()) Unobserve(*replica.observers.back(), replica);
  if (replica.owner) _ready.erase(replica.owner->id);
  std::erase(_cells[replica.cell], &replica);
  if (object._alwaysVisible) std::erase(_alwaysVisible, &replica);
  _replicas.erase(object._netId);
  object._replica = nullptr;
  object._spawned = false;
  if (announce) AnnounceObservation();
}

void Replication::Forget(Peer& peer) {
  while (!peer.observed.empty()) Unobserve(peer, *peer.observed.back().replica);
  if (peer.player && peer.player->_replica) peer.player->_replica->owner = nullptr;
  _ready.erase(peer.id);
  AnnounceObservation();
}

void Replication::NoteChange(Replica& replica) {
  if (!replica.observers.empty() && !std::exchange(replica.changed, true)) _changed.push_back(replica.id);
}

void Replication::NoteMove(Replica& replica, Vec2 from) {
  const Vec2 position = replica.position = replica.object->Position();
  if (const uint64_t cell = CellOf(position); cell != replica.cell) {
    std::erase(_cells[std::exchange(replica.cell, cell)], &replica);
    _cells[cell].push_back(&replica);
  }
  if (SquaredLength(position - from) > kTeleportDistance * kTeleportDistance) return NoteTeleport(replica);
  if (replica.observers.empty() || !replica.object->_sendsMotion) return;
  if (std::exchange(replica.movedInFrame, _world.FrameCount()) != _world.FrameCount()) replica.frameStart = from;
  if (!std::exchange(replica.moving, true)) _moving.push_back(replica.id);
}

void Replication::NoteTeleport(Replica& replica) {
  RestartMotion(replica);
  const Frame frame = Frame::Of(FrameKind::Teleport, Varint{replica.id}, replica.sentPosition);
  for (Peer* peer : replica.observers) peer->Post(frame);
  if (replica.owner) replica.owner->nextLook = 0;
}

void Replication::NoteTurn(Replica& replica) {
  if (replica.observers.empty()) return;
  replica.turned = true;
  if (!std::exchange(replica.moving, true)) _moving.push_back(replica.id);
}

void Replication::PostChanges(uint64_t turn, uint64_t turns) {
  const auto isDue = [&](NetId id) { return id % turns == turn; };
  std::erase_if(_changed, [&](NetId id) {
    if (!isDue(id)) return false;
    if (NetworkObject* object = Find(id)) PostState(*object->_replica);
    return true;
  });
  // One whose object is gone waits for its turn to be dropped.
  std::erase_if(_moving, [&](NetId id) {
    if (!isDue(id)) return false;
    NetworkObject* object = Find(id);
    if (!object) return true;
    if (object->_replica->moving) PostMotion(*object->_replica);
    return !object->_replica->moving;
  });
}

void Replication::LookAround(Peer& peer) {
  if (_world.Time() < peer.nextLook || !_ready.contains(peer.id)) return;
  peer.nextLook = _world.Time() + kLookInterval;
  const Vec2 eye = peer.player->Position();
  for (size_t place = peer.observed.size(); place-- > 0;) {
    Replica& replica = *peer.observed[place].replica;
    if (IsWithin(replica, eye, kLeaveRange) || replica.owner == &peer || replica.object->_alwaysVisible) continue;
    Unobserve(peer, replica);
  }
  for (Replica* replica : _alwaysVisible) Observe(peer, *replica);
  ForEachNear(eye, [&](Replica& replica) { Observe(peer, replica); });
  AnnounceObservation();
}

void Replication::Observe(Peer& peer, Replica& replica) {
  const auto place = PlaceAmongObserved(peer, replica);
  if (place != peer.observed.end() && place->id == replica.id) return;
  NetworkObject& object = *replica.object;
  // The newcomer gets the whole state, so the changes that led to it go to the others first.
  PostState(replica);
  if (!Guard([&] { peer.Post(SpawnFrame(object, SightOf(replica, peer))); })) return;
  if (replica.observers.empty()) {
    object.ForgetChanges();
    RestartMotion(replica);
    _observationChanged.emplace_back(object);
  } else if (replica.sentVelocity != Vec2{0, 0}) {
    PostMotionTo(peer, MotionFrame(replica));
  }
  replica.observers.push_back(&peer);
  peer.observed.insert(place, {replica.id, &replica});
}

void Replication::Unobserve(Peer& peer, Replica& replica) {
  peer.Post(Frame::Of(FrameKind::Despawn, Varint{replica.id}));
  peer.observed.erase(PlaceAmongObserved(peer, replica));
  std::erase(replica.observers, &peer);
  if (replica.observers.empty()) _observationChanged.emplace_back(replica.object);
}

void Replication::AnnounceObservation() {
  for (const Handle<NetworkObject>& object : std::exchange(_observationChanged, {})) {
    if (!object || !object->IsActive()) continue;
    const bool observed = object->HasObservers();
    Guard([&] { object->OnObservedChanged(observed); });
    object->ObservedChanged.Emit(observed);
  }
}

void Replication::PostState(Replica& replica) {
  if (!std::exchange(replica.changed, false)) return;
  NetworkObject& object = *replica.object;
  Guard([&] {
    const ConnectionId peerNow = object.PeerConnection();
    const ConnectionId newPeer = std::exchange(replica.peer, peerNow) == peerNow ? kNoConnection : peerNow;
    // Encoded once for each sight that some observer has; none where that sight saw no change.
    std::optional<Frame> frames[3];
    bool encoded[3] = {};
    const auto frameFor = [&](Audience sight) -> const std::optional<Frame>& {
      const auto place = static_cast<size_t>(sight);
      if (!std::exchange(encoded[place], true)) {
        Writer body;
        body.Write(Varint{replica.id});
        if (object.WriteDelta(body, sight)) frames[place].emplace(FrameKind::State, body);
      }
      return frames[place];
    };
    for (Peer* peer : replica.observers) {
      const Audience sight = SightOf(replica, *peer);
      if (peer->id == newPeer && sight == Audience::OwnerAndPeer) {
        PostPeerShare(replica, *peer, frameFor(Audience::Everyone));
      } else if (const auto& frame = frameFor(sight)) {
        peer->Post(*frame);
      }
    }
  });
  object.ForgetChanges();
}

// Its copy of the shared members may be from an earlier trade, so they come whole.
void Replication::PostPeerShare(const Replica& replica, Peer& peer, const std::optional<Frame>& publicChange) const {
  if (publicChange) peer.Post(*publicChange);
  Writer body;
  body.Write(Varint{replica.id});
  if (replica.object->WritePeerShare(body)) peer.Post(Frame(FrameKind::State, body));
}

void Replication::PostMotion(Replica& replica) {
  const Vec2 position = replica.object->Position();
  const bool movedNow = replica.movedInFrame == _world.FrameCount() && position != replica.frameStart;
  const Vec2 believed =
      replica.sentPosition + replica.sentVelocity * static_cast<float>(_world.Time() - replica.sentAt);
  replica.moving = movedNow;
  const bool turned = std::exchange(replica.turned, false);
  if (movedNow && !turned && Distance(position, believed) <= kLargestDrift) return;

  replica.sentPosition = position;
  replica.sentVelocity = movedNow ? (position - replica.frameStart) / _world.DeltaTime() : Vec2{0, 0};
  replica.sentAt = _world.Time();
  const Frame frame = MotionFrame(replica);
  for (Peer* peer : replica.observers) PostMotionTo(*peer, frame);
}

void Replication::PostMotionTo(Peer& peer, const Frame& motion) const {
  constexpr double kMilliseconds = 1000;
  const auto now = static_cast<uint64_t>(std::llround(std::max(_world.NetworkTime(), 0.0) * kMilliseconds));
  if (now != peer.clockSent) peer.Post(Frame::Of(FrameKind::Clock, Varint{now - std::exchange(peer.clockSent, now)}));
  peer.Post(motion);
}

}  // namespace morvane
