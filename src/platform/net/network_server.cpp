#include "platform/net/network_server.h"

#include "platform/net/network_object.h"
#include "platform/net/replication.h"

namespace morvane {
namespace {

// Four texts of the greatest length fit in a frame.
constexpr size_t kLongestFrame = 132 * 1024;
// No client of ours comes near these; they bound what one peer can cost everybody else.
constexpr int kMostFramesPerStep = 128;
constexpr size_t kMostUnreadBytes = 2 * kLongestFrame;
constexpr size_t kMostUnsentBytes = 4 * 1024 * 1024;
constexpr size_t kManyConnections = 400;

// Reading its socket is much of what a walking player costs, so that is done once for each send: just before it, which
// delays no answer. With many connections the two would overrun one step, and reading moves to the step between sends.
bool IsPollDue(bool sendsNow, size_t connections, float frameLength) {
  const bool hasStepsBetweenSends = frameLength < kSendInterval - World::kFixedStep / 2;
  return connections >= kManyConnections && hasStepsBetweenSends ? !sendsNow : sendsNow;
}

}  // namespace

NetworkServer& World::Server() { return Shared<NetworkServer>(); }

NetworkServer::NetworkServer(World& world) : _world(world), _replication(std::make_unique<Replication>(world)) {}

NetworkServer::~NetworkServer() {
  for (const auto& [id, peer] : _peers) peer->channel.Flush();
}

void NetworkServer::Configure(std::shared_ptr<Transport> transport, std::string address, uint16_t port) {
  _transport = std::move(transport);
  _address = std::move(address);
  _port = port;
}

void NetworkServer::Start() {
  if (IsActive()) return;
  if (!_transport) throw std::logic_error("The server has no transport");
  const World::Scope scope(_world);
  _listener = _transport->Listen(_address, _port);
  Started.Emit();
  SpawnPlacedObjects();
}

void NetworkServer::Stop() {
  if (!IsActive()) return;
  const World::Scope scope(_world);
  _listener = nullptr;
  Stopping.Emit();
  // This may be running inside a handler, so the peers themselves go at the end of the frame.
  for (const auto& [id, peer] : _peers) {
    peer->channel.Flush();
    peer->closing = true;
  }
}

uint16_t NetworkServer::Port() const { return _listener ? _listener->Port() : _port; }

std::vector<ConnectionId> NetworkServer::Connections() const {
  std::vector<ConnectionId> connections;
  for (const auto& [id, peer] : _peers) {
    if (!peer->closing) connections.push_back(id);
  }
  return connections;
}

bool NetworkServer::IsConnected(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer && !peer->closing;
}

void NetworkServer::Authenticate(ConnectionId connection) {
  if (Peer* peer = FindPeer(connection)) peer->authenticated = true;
}

bool NetworkServer::IsAuthenticated(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer && peer->authenticated;
}

void NetworkServer::Disconnect(ConnectionId connection) {
  if (Peer* peer = FindPeer(connection)) peer->closing = true;
}

void NetworkServer::AddPlayer(ConnectionId connection, NetworkObject& player) {
  Peer* peer = FindPeer(connection);
  if (!peer) throw std::logic_error("A player is added for a connection that has ended");
  if (peer->player && peer->player->IsSpawned()) throw std::logic_error("The connection has a player already");
  _replication->Spawn(player, peer);
}

NetworkObject* NetworkServer::PlayerOf(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer ? peer->player.Get() : nullptr;
}

Peer* NetworkServer::FindPeer(ConnectionId connection) const {
  const auto found = _peers.find(connection);
  return found == _peers.end() ? nullptr : found->second.get();
}

void NetworkServer::SendEncoded(ConnectionId connection, const Writer& body) {
  if (Peer* peer = FindPeer(connection)) peer->Post(Frame(FrameKind::Message, body));
}

void NetworkServer::SpawnPlacedObjects() {
  for (NetworkObject* object : _world.FindAll<NetworkObject>()) {
    if (object->IsPlaced() && object->IsActive()) Guard([&] { object->Spawn(); });
  }
}

bool NetworkServer::IsExchangeDue() const { return IsActive() && _world.Time() >= _nextSend; }

void NetworkServer::BeginFrame() {
  // Also after Stop, since the closed links are still handing over their last bytes.
  if (_transport && (!IsActive() || IsPollDue(IsExchangeDue(), _peers.size(), _world.DeltaTime()))) _transport->Poll();
  if (!IsActive()) return;
  while (auto link = _listener ? _listener->Accept() : nullptr) {
    const auto id = static_cast<ConnectionId>(_nextConnection++);
    _peers[id].reset(new Peer{id, Channel(std::move(link), kLongestFrame), _world.Time()});
    Connected.Emit(id);
  }
  for (const auto& [id, peer] : _peers) {
    try {
      if (!peer->closing) ReadFrom(*peer);
    } catch (const std::exception& failure) {
      Drop(*peer, failure.what());
    }
  }
}

void NetworkServer::ReadFrom(Peer& peer) {
  const bool ended = peer.channel.GetLink().State() == LinkState::Closed;
  if (peer.channel.Receive() > 0) peer.lastHeard = _world.Time();
  if (peer.channel.UnreadBytes() > kMostUnreadBytes) return Drop(peer, "it sends too much");

  for (int handled = 0; !peer.closing; ++handled) {
    if (handled == kMostFramesPerStep) return;
    auto frame = peer.channel.NextFrame();
    if (!frame) break;
    HandleFrame(peer, *frame);
  }

  const double limit = _transport->silenceLimit;
  if (ended && peer.channel.UnreadBytes() > 0) Drop(peer, "its last frame is cut short");
  if (ended) peer.closing = true;
  if (limit > 0 && _world.Time() - peer.lastHeard > limit) Drop(peer, "it timed out");
}

void NetworkServer::HandleFrame(Peer& peer, Reader& frame) {
  switch (frame.Read<FrameKind>()) {
    case FrameKind::Message:
      if (!_handlers.Dispatch(peer.id, frame, peer.authenticated)) throw WireError("a message is unknown");
      return;
    case FrameKind::Command: return RunCommand(peer, frame);
    case FrameKind::Ping: peer.unansweredPing = {frame.Read<double>(), _world.Time()}; return frame.ExpectEnd();
    default: throw WireError("a frame is of an unknown kind");
  }
}

void NetworkServer::RunCommand(Peer& peer, Reader& frame) {
  const auto objectId = frame.Read<NetId>();
  const auto commandId = frame.Read<uint16_t>();
  // An honest client may still name a player that has just been removed, so this is no offence.
  NetworkObject* player = peer.player.Get();
  if (!player || !player->IsSpawned() || player->GetNetId() != objectId) return;

  const RemoteCallBase* command = player->FindRemoteCall(commandId);
  if (!command || command->Route() != CallRoute::Command) throw WireError("a command is unknown");
  command->Receive(frame);
}

void NetworkServer::Drop(Peer& peer, std::string_view reason) {
  if (std::exchange(peer.closing, true)) return;
  Log::Warning("Closing the connection from {}: {}", peer.channel.GetLink().PeerAddress(), reason);
}

void NetworkServer::EndFrame() {
  RemoveClosedPeers();
  if (!IsExchangeDue()) return;
  _nextSend = _world.Time() + kSendInterval - World::kFixedStep / 4;

  _replication->PostChanges();
  for (const auto& [id, peer] : _peers) _replication->LookAround(*peer);
  for (const auto& [id, peer] : _peers) Flush(*peer);
}

void NetworkServer::Flush(Peer& peer) {
  if (const auto ping = std::exchange(peer.unansweredPing, std::nullopt)) {
    // The time it waited here for the next send is no part of the round trip.
    peer.Post(Frame::Of(FrameKind::Pong, ping->clientTime + (_world.Time() - ping->arrival), _world.NetworkTime()));
  }
  peer.channel.Flush();
  if (peer.channel.GetLink().Backlog() > kMostUnsentBytes) Drop(peer, "it does not read what it is sent");
}

void NetworkServer::RemoveClosedPeers() {
  for (auto next = _peers.begin(); next != _peers.end();) {
    Peer& peer = *next->second;
    if (!peer.closing) {
      ++next;
      continue;
    }
    peer.channel.Flush();
    if (IsActive()) Disconnected.Emit(peer.id);
    _replication->Forget(peer);
    next = _peers.erase(next);
  }
}

}  // namespace morvane
