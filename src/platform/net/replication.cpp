/*
 * Decides which networked objects each player's connection sees, and posts their spawns, changes,
 * motion and despawns. Objects lie in a grid of square cells, which LookAround searches for each
 * peer that is due; it searches on the workers and applies the results one peer at a time. Changes
 * and moves are only noted when they happen, and PostChanges later encodes them on the workers and
 * hands them out. A peer's `observed` and a replica's `observers` mirror each other, so Observe
 * and Unobserve change both. Handlers of observation are told through a list that is emptied only
 * after the containers have been walked.
 */
#include "platform/net/replication.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/workers.h"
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
// Less work than this is done on the game's thread alone, where waking the others would cost more.
constexpr size_t kFewestFramesForThreads = 256, kFewestNewsForThreads = 64, kFewestLooksForThreads = 8;
// What a peer may begin to observe in its looks of one step.
constexpr size_t kMostSpawnsInAStep = 64;

int32_t CellIndex(float coordinate) {
  constexpr float kFarthest = 1e6f;
  // Floor rather than truncation keeps the cells beside zero apart: -1 lies in cell -1 and 20 in
  // cell 1. Coordinates that are too far away or not a number go to cell 0, since the cast could
  // not hold them.
  return std::abs(coordinate) < kFarthest ? static_cast<int32_t>(std::floor(coordinate / kCellSize)) : 0;
}

uint64_t CellKey(int32_t column, int32_t row) {
  // The row passes through uint32_t so that a negative one does not spread its sign bits over the
  // column: row -1 fills the lower half only.
  return uint64_t{static_cast<uint32_t>(column)} << 32 | static_cast<uint32_t>(row);
}

uint64_t CellOf(Vec2 position) { return CellKey(CellIndex(position.x), CellIndex(position.y)); }

bool IsWithin(const Replica& replica, Vec2 position, float range) {
  return SquaredLength(replica.position - position) <= range * range;
}

template <class SomePeer>
auto PlaceAmongObserved(SomePeer& peer, const Replica& replica) {
  // Gives the place where the replica stands or would be inserted, so a caller that is unsure must
  // still compare the id.
  return std::ranges::lower_bound(peer.observed, replica.id, {}, &Peer::Observed::id);
}

int16_t InVelocityUnits(float speed) {
  return static_cast<int16_t>(std::clamp<long>(std::lround(speed / kVelocityUnit), -INT16_MAX, INT16_MAX));
}

// A moving object's position is rounded, since the next frame corrects it anyway; where it rests, it is exact. The
// facing is left out where the velocity implies it.
Frame MotionFrame(const Replica& replica) {
  const int16_t x = InVelocityUnits(replica.sentVelocity.x), y = InVelocityUnits(replica.sentVelocity.y);
  // Judged after rounding, so a drift too slow for one velocity unit is sent as rest, with the
  // exact position.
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
  // Goes by the peer that NewPeer last stored, not by whom the object shares with at this moment.
  // Encoding and handing out therefore agree on the sight.
  if (replica.owner == &peer) return Audience::Owner;
  return replica.peer == peer.id ? Audience::OwnerAndPeer : Audience::Everyone;
}

Frame SpawnFrame(const Replica& replica, Audience sight) {
  const NetworkObject& object = *replica.object;
  const bool named = replica.named;
  const uint8_t flags = (sight == Audience::Owner ? kSpawnIsLocalPlayer : 0) | (named ? kSpawnHasName : 0) |
                        (sight == Audience::OwnerAndPeer ? kSpawnWithPeerShare : 0);
  Writer body;
  body.Write(Varint{object.GetNetId()}, flags, object.TemplateName(), object.Position(), object.Rotation());
  if (named) body.Write(object.Name());
  object.WriteState(body, sight);
  return Frame(FrameKind::Spawn, body);
}

void RestartMotion(Replica& replica) {
  // `sentAt` can stay as it is, since with no velocity the time passed adds nothing to the
  // believed position.
  replica.frameStart = replica.sentPosition = replica.object->Position();
  replica.sentVelocity = {0, 0};
}

}  // namespace

template <class Visit>
void Replication::ForEachNear(Vec2 position, Visit visit) const {
  // Visits the cells that touch the square around the position, then cuts it down to the circle.
  // The visitor must not move, spawn or remove objects, which would change the cells being walked.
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
  // An object that is spawned again keeps the id it was first given.
  if (object._netId == 0) object._netId = _nextId++;
  Replica& replica = _replicas[object._netId] = {.object = &object,
                                                 .id = object._netId,
                                                 .position = object.Position(),
                                                 .owner = owner,
                                                 .cell = CellOf(object.Position()),
                                                 .named = object.Find<NetworkName>() != nullptr};
  _cells[replica.cell].push_back(&replica);
  object._replica = &replica;
  object._spawned = true;
  // The owner counts as ready before the start handlers run, so that what they spawn can already
  // be shown to it.
  if (owner) {
    owner->player = object;
    object._ownerConnection = owner->id;
    _ready[owner->id] = owner;
  }

  Guard([&] { object.OnStartServer(); });
  object.StartedOnServer.Emit();
  // A handler may have removed the object, and the reference would then be to an erased entry.
  // Only its address is compared here.
  if (object._replica != &replica) return;

  if (owner) {
    // The owner gets its own player before the look around it, and whatever the distance, since
    // Search never lets a peer lose the object it owns.
    Observe(*owner, replica);
    owner->nextLook = 0;
  }
  // Nothing runs between these that could change it, so all those that see it now get the same spawn.
  Spawns spawns;
  if (object._alwaysVisible) {
    _alwaysVisible.push_back(&replica);
    for (const auto& [id, peer] : _ready) Observe(*peer, replica, &spawns);
  } else if (!_ready.empty()) {
    ForEachNear(object.Position(), [&](Replica& near) {
      if (near.owner) Observe(*near.owner, replica, &spawns);
    });
  }
  if (owner) LookAround(*owner);
  // Left until the loops above are done, because handlers may spawn or remove objects and so
  // change what those loops walk.
  AnnounceObservation();
}

void Replication::Remove(NetworkObject& object, bool announce) {
  // The object must be spawned. Cells, observers and the object itself hold pointers to this
  // entry, so all of them let go before it is erased. The last change is posted first, while there
  // are still observers to get it.
  Replica& replica = *object._replica;
  if (announce) PostState(replica);
  while (!replica.observers.empty()) Unobserve(*replica.observers.back(), replica);
  // The peer gets no more looks without a player, but goes on observing what it already sees.
  if (replica.owner) _ready.erase(replica.owner->id);
  std::erase(_cells[replica.cell], &replica);
  if (object._alwaysVisible) std::erase(_alwaysVisible, &replica);
  _replicas.erase(object._netId);
  object._replica = nullptr;
  object._spawned = false;
  if (announce) AnnounceObservation();
}

// Must run before the peer is destroyed, since replicas keep plain pointers to it. Taking the last
// observed one each time means that no entries have to shift.
void Replication::Forget(Peer& peer) {
  while (!peer.observed.empty()) Unobserve(peer, *peer.observed.back().replica);
  // The player stays spawned without an owner, as others may still see it.
  if (peer.player && peer.player->_replica) peer.player->_replica->owner = nullptr;
  _ready.erase(peer.id);
  AnnounceObservation();
}

void Replication::NoteChange(Replica& replica) {
  // Without observers nothing needs noting: the first one to come gets the whole state. The flag
  // keeps further changes from listing the id again while one is waiting.
  if (!replica.observers.empty() && !std::exchange(replica.changed, true)) _changed.push_back(replica.id);
}

void Replication::NoteMove(Replica& replica, Vec2 from) {
  // The stored position and the cell must follow every move, even an unobserved one, because the
  // searches rely on them.
  const Vec2 position = replica.position = replica.object->Position();
  if (const uint64_t cell = CellOf(position); cell != replica.cell) {
    std::erase(_cells[std::exchange(replica.cell, cell)], &replica);
    _cells[cell].push_back(&replica);
  }
  if (SquaredLength(position - from) > kTeleportDistance * kTeleportDistance) return NoteTeleport(replica);
  if (replica.observers.empty() || !replica.object->_sendsMotion) return;
  // Only the first move of a frame sets the start. Moves from 0 to 1 and from 1 to 2 in one frame
  // leave it at 0, so the velocity covers both.
  if (std::exchange(replica.movedInFrame, _world.FrameCount()) != _world.FrameCount()) replica.frameStart = from;
  if (!std::exchange(replica.moving, true)) _moving.push_back(replica.id);
}

void Replication::NoteTeleport(Replica& replica) {
  // Without this the next motion would be measured against the place before the jump, and its
  // velocity would include the jump.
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
  // Spreads the work over several steps: with 2 turns, turn 0 takes the even ids and turn 1 the
  // odd ones. The others stay listed with their flags set. `turns` must not be zero.
  const auto isDue = [&](NetId id) { return id % turns == turn; };
  std::vector<News> news;
  std::vector<NetworkObject*> changed;
  // Whom an object shares with is the game's to say, so it is asked here, on the game's thread.
  std::erase_if(_changed, [&](NetId id) {
    if (!isDue(id)) return false;
    NetworkObject* object = Find(id);
    // The flag is already down if PostState sent the change early, so the id that it left in the
    // list is dropped here.
    if (!object || !std::exchange(object->_replica->changed, false)) return true;
    changed.push_back(object);
    ConnectionId newPeer = kNoConnection;
    if (Guard([&] { newPeer = NewPeer(*object->_replica); })) {
      news.push_back({.replica = object->_replica, .newPeer = newPeer});
    }
    return true;
  });
  for (const NetId id : _moving) {
    NetworkObject* object = isDue(id) ? Find(id) : nullptr;
    if (object && object->_replica->moving) news.push_back({.replica = object->_replica, .isMotion = true});
  }

  // Each item fills its own News. EncodeMotion also writes the motion fields of its replica, which
  // EncodeState does not read, so one object can have both kinds in the list.
  _world.GetWorkers().ForEach(
      news.size(),
      [&](size_t item) {
        News& one = news[item];
        one.isMotion ? EncodeMotion(one) : EncodeState(one);
      },
      kFewestNewsForThreads);
  // Only after the encoding, which still needs to know what changed.
  for (NetworkObject* object : changed) object->ForgetChanges();
  // One whose object is gone waits for its turn to be dropped.
  std::erase_if(_moving, [&](NetId id) {
    if (!isDue(id)) return false;
    NetworkObject* object = Find(id);
    return !object || !object->_replica->moving;
  });
  HandOut(news);
}

void Replication::LookAround(const std::vector<Peer*>& peers) {
  std::vector<Peer*> due;
  for (Peer* peer : peers) {
    if (_world.Time() < peer->nextLook || !_ready.contains(peer->id)) continue;
    // Set before the sighting is applied, since Apply may put it back to 0 to ask for another look
    // at once.
    peer->nextLook = _world.Time() + kLookInterval;
    due.push_back(peer);
  }
  std::vector<Sighting> sightings(due.size());
  // Search changes nothing and each result has its own slot, so the looks can run side by side.
  _world.GetWorkers().ForEach(
      due.size(), [&](size_t item) { sightings[item] = Search(*due[item]); }, kFewestLooksForThreads);
  for (size_t item = 0; item < due.size(); ++item) {
    Apply(*due[item], sightings[item]);
    AnnounceObservation();
  }
}

Replication::Sighting Replication::Search(const Peer& peer) const {
  Sighting sighting;
  const Vec2 eye = peer.player->Position();
  // Walked from the end so that Apply removes the highest ids first and shifts fewer entries. Of
  // 3, 7 and 9, if 3 and 9 are gone, the order is 9, 3.
  for (size_t place = peer.observed.size(); place-- > 0;) {
    const Replica& replica = *peer.observed[place].replica;
    // Losing sight is judged by kLeaveRange and gaining it by kEnterRange, so that an object at
    // the edge need not come and go with each small step.
    if (IsWithin(replica, eye, kLeaveRange) || replica.owner == &peer || replica.object->_alwaysVisible) continue;
    sighting.gone.push_back(replica.id);
  }
  const auto note = [&](const Replica& replica) {
    const auto place = PlaceAmongObserved(peer, replica);
    if (place == peer.observed.end() || place->id != replica.id) sighting.near.push_back(replica.id);
  };
  // One that is always visible and also near is noted twice. Observe refuses the second, which
  // then does not count as a spawn.
  for (const Replica* replica : _alwaysVisible) note(*replica);
  ForEachNear(eye, note);
  return sighting;
}

// What the peers before it were shown may have moved or removed what it found, so each is looked at again.
void Replication::Apply(Peer& peer, const Sighting& sighting) {
  // Handlers run for an earlier peer may have removed this one's player, which the next line
  // needs.
  if (!_ready.contains(peer.id)) return;
  const Vec2 eye = peer.player->Position();
  for (const NetId id : sighting.gone) {
    const auto found = _replicas.find(id);
    if (found == _replicas.end()) continue;
    Replica& replica = found->second;
    const auto place = PlaceAmongObserved(peer, replica);
    if (place == peer.observed.end() || place->id != id) continue;
    if (IsWithin(replica, eye, kLeaveRange) || replica.owner == &peer || replica.object->_alwaysVisible) continue;
    Unobserve(peer, replica);
  }
  // So that a crowd that comes into sight at once, or a newcomer among a crowd, does not hold up the step, the rest
  // wait for the peer's next turn.
  if (std::exchange(peer.spawnFrame, _world.FrameCount()) != _world.FrameCount()) peer.spawnsInFrame = 0;
  size_t& spawned = peer.spawnsInFrame;
  for (const NetId id : sighting.near) {
    // With 100 new objects in sight, 64 are spawned in this frame. The cleared time makes the next
    // look due at once, and that one finds the other 36. Looks within the same frame share the
    // count.
    if (spawned == kMostSpawnsInAStep) {
      peer.nextLook = 0;
      return;
    }
    const auto found = _replicas.find(id);
    if (found == _replicas.end()) continue;
    Replica& replica = found->second;
    if (replica.object->_alwaysVisible || IsWithin(replica, eye, kEnterRange)) spawned += Observe(peer, replica);
  }
}

bool Replication::Observe(Peer& peer, Replica& replica, Spawns* spawns) {
  // The place is used again for the insertion at the end, so nothing in between may change what
  // this peer observes.
  const auto place = PlaceAmongObserved(peer, replica);
  if (place != peer.observed.end() && place->id == replica.id) return false;
  NetworkObject& object = *replica.object;
  // The newcomer gets the whole state, so the changes that led to it go to the others first.
  PostState(replica);
  const bool posted = Guard([&] {
    const Audience sight = SightOf(replica, peer);
    if (!spawns) return peer.Post(SpawnFrame(replica, sight));
    auto& spawn = (*spawns)[static_cast<size_t>(sight)];
    if (!spawn) spawn.emplace(SpawnFrame(replica, sight));
    peer.Post(*spawn);
  });
  // If the spawn could not be encoded, the peer is not entered as an observer, and a later look
  // tries again.
  if (!posted) return false;
  if (replica.observers.empty()) {
    // The only observer has just been given everything, so nothing is left to report, and its
    // motion starts from where the object stands now.
    object.ForgetChanges();
    RestartMotion(replica);
    _observationChanged.emplace_back(object);
  } else if (replica.sentVelocity != Vec2{0, 0}) {
    // The spawn carries no velocity, so an object under way needs its motion as well, or the
    // newcomer would see it stand until the next correction.
    PostMotionTo(peer, MotionFrame(replica));
  }
  replica.observers.push_back(&peer);
  peer.observed.insert(place, {replica.id, &replica});
  return true;
}

void Replication::Unobserve(Peer& peer, Replica& replica) {
  // The peer must be observing the replica, since the erasure below does not check the id that it
  // finds.
  peer.Post(Frame::Of(FrameKind::Despawn, Varint{replica.id}));
  peer.observed.erase(PlaceAmongObserved(peer, replica));
  std::erase(replica.observers, &peer);
  if (replica.observers.empty()) _observationChanged.emplace_back(replica.object);
}

void Replication::AnnounceObservation() {
  // The list is taken away first, so that handlers can add to a fresh one. An object listed twice
  // is told twice, each time what holds at that moment.
  for (const Handle<NetworkObject>& object : std::exchange(_observationChanged, {})) {
    if (!object || !object->IsActive()) continue;
    const bool observed = object->HasObservers();
    Guard([&] { object->OnObservedChanged(observed); });
    object->ObservedChanged.Emit(observed);
  }
}

ConnectionId Replication::NewPeer(Replica& replica) {
  const ConnectionId peerNow = replica.object->PeerConnection();
  // Stores the present peer and answers it only when it differs from the last: going from 5 to 8
  // gives 8 once, then kNoConnection while it stays 8.
  return std::exchange(replica.peer, peerNow) == peerNow ? kNoConnection : peerNow;
}

void Replication::PostState(Replica& replica) {
  // Sends a waiting change now instead of at its turn, so that it cannot arrive after a spawn that
  // already contains it.
  if (!std::exchange(replica.changed, false)) return;
  std::vector<News> news{{.replica = &replica}};
  if (Guard([&] {
        news.front().newPeer = NewPeer(replica);
        EncodeState(news.front());
      })) {
    HandOut(news);
  }
  replica.object->ForgetChanges();
}

// Encoded once for each sight that some observer has; none where that sight saw no change. The peer that is new gets
// the public change and its share whole, since its copy of the shared members may be from an earlier trade.
void Replication::EncodeState(News& news) const {
  const Replica& replica = *news.replica;
  const NetworkObject& object = *replica.object;
  std::array<bool, 3> wanted{};
  bool shareWanted = false;
  for (const Peer* peer : replica.observers) {
    const Audience sight = SightOf(replica, *peer);
    const bool isNewPeer = peer->id == news.newPeer && sight == Audience::OwnerAndPeer;
    // The new peer is served by the public delta and its whole share, so on its own it does not
    // cause a delta for OwnerAndPeer.
    wanted[static_cast<size_t>(isNewPeer ? Audience::Everyone : sight)] = true;
    shareWanted |= isNewPeer;
  }
  for (size_t place = 0; place < wanted.size(); ++place) {
    if (!wanted[place]) continue;
    Writer body;
    body.Write(Varint{replica.id});
    if (object.WriteDelta(body, static_cast<Audience>(place))) news.states[place].emplace(FrameKind::State, body);
  }
  if (shareWanted) {
    Writer body;
    body.Write(Varint{replica.id});
    if (object.WritePeerShare(body)) news.peerShare.emplace(FrameKind::State, body);
  }
  // Stays false if something above threw, and HandOut then skips this entry.
  news.encoded = true;
}

void Replication::EncodeMotion(News& news) const {
  Replica& replica = *news.replica;
  const Vec2 position = replica.object->Position();
  // An object that moved and came back within the frame counts as standing.
  const bool movedNow = replica.movedInFrame == _world.FrameCount() && position != replica.frameStart;
  // Where observers have it by now: sent at 0 with velocity 2, it is believed at 1 after half a
  // second. At 1.03 nothing is sent, at 1.05 a correction is.
  const Vec2 believed =
      replica.sentPosition + replica.sentVelocity * static_cast<float>(_world.Time() - replica.sentAt);
  // One that moved stays listed for its next turn, so that its stopping is noticed and a rest
  // frame sent, after which it is dropped.
  replica.moving = movedNow;
  const bool turned = std::exchange(replica.turned, false);
  news.encoded = true;
  if (movedNow && !turned && Distance(position, believed) <= kLargestDrift) return;

  replica.sentPosition = position;
  replica.sentVelocity = movedNow ? (position - replica.frameStart) / _world.DeltaTime() : Vec2{0, 0};
  replica.sentAt = _world.Time();
  news.motion.emplace(MotionFrame(replica));
}

void Replication::HandOut(std::vector<News>& news) {
  std::vector<Peer*> receiving;
  size_t queued = 0;
  const auto queue = [&](Peer& peer, const Frame& frame, bool isMotion) {
    // An empty queue means that the peer is not listed yet, so each is listed once. The queues
    // point into `news`, which must stay unchanged until they are cleared.
    if (peer.queued.empty()) receiving.push_back(&peer);
    peer.queued.push_back({&frame, isMotion});
    ++queued;
  };
  for (const News& one : news) {
    if (!one.encoded) continue;
    const Replica& replica = *one.replica;
    for (Peer* peer : replica.observers) {
      if (one.isMotion) {
        if (one.motion) queue(*peer, *one.motion, true);
        continue;
      }
      const Audience sight = SightOf(replica, *peer);
      if (peer->id == one.newPeer && sight == Audience::OwnerAndPeer) {
        // The public change goes before the share, and the queue keeps that order.
        if (const auto& change = one.states[static_cast<size_t>(Audience::Everyone)]) queue(*peer, *change, false);
        if (one.peerShare) queue(*peer, *one.peerShare, false);
      } else if (const auto& frame = one.states[static_cast<size_t>(sight)]) {
        queue(*peer, *frame, false);
      }
    }
  }
  // Grouped by peer, so that a channel and its clock are used by a single item.
  const auto post = [&](size_t item) {
    Peer& peer = *receiving[item];
    for (const auto& [frame, isMotion] : peer.queued) isMotion ? PostMotionTo(peer, *frame) : peer.Post(*frame);
    peer.queued.clear();
  };
  // Below 256 frames the threshold is out of reach, and all is posted on this thread; from there
  // on even a few peers are shared out.
  _world.GetWorkers().ForEach(receiving.size(), post, queued < kFewestFramesForThreads ? SIZE_MAX : 1);
}

void Replication::PostMotionTo(Peer& peer, const Frame& motion) const {
  constexpr double kMilliseconds = 1000;
  const auto now = static_cast<uint64_t>(std::llround(std::max(_world.NetworkTime(), 0.0) * kMilliseconds));
  // The clock is sent as the time since the last one: after 1000, a motion at 1050 sends 50 first.
  // Further motions in the same millisecond need none.
  if (now != peer.clockSent) peer.Post(Frame::Of(FrameKind::Clock, Varint{now - std::exchange(peer.clockSent, now)}));
  peer.Post(motion);
}

}  // namespace morvane
