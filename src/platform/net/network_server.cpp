#include "platform/net/network_server.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include "platform/net/network_object.h"
#include "platform/net/replication.h"

namespace morvane {
namespace {

// Four texts of the greatest length fit in a frame.
constexpr size_t kLongestFrame = 132 * 1024;
// No client of ours comes near these; they bound what one peer can cost everybody else.
constexpr int kMostFramesPerStep = 128;
constexpr size_t kMostUnreadBytes = 2 * kLongestFrame;
constexpr size_t kManyConnections = 400;
// Before its login a peer may have this many of the longest lobby frames waiting.
constexpr size_t kUnreadLobbyFrames = 4;
// The database, the logs and the market's service need files of their own.
constexpr size_t kFilesBesideConnections = 64;
constexpr double kRefusalReportInterval = 60;
constexpr int kMostStrangerLinesPerMinute = 20;
constexpr int kMostLateClosuresPerStep = 64;
// Near the top a newcomer takes the place of the stalest connection that has not logged in, so that sockets that never
// do cannot keep out one that does. The room left below the top is for those let in before the others are closed.
constexpr size_t kMostRoomForNewcomers = 1024;
// The addresses that have logged in are remembered, the latest first, up to so many for each connection allowed.
constexpr size_t kMostKnownAddressesPerConnection = 4;
// Handing freed memory back costs a walk of the heap, so it waits for the closed peers of a while.
constexpr double kTrimInterval = 10;

// The flush that ends each step takes in what has arrived by then, which the next step reads. What arrives while the
// server waits for its next step is taken in at that step's start only once a send interval: in the step at which the
// interval begins, or with many connections in the step after, which evens the steps out.
bool IsPollDue(bool sendsNow, size_t connections, float frameLength) {
  const bool hasStepsBetweenSends = frameLength < kSendInterval - World::kFixedStep / 2;
  return connections >= kManyConnections && hasStepsBetweenSends ? !sendsNow : sendsNow;
}

// The steps of this length in a send interval; a step that is longer, or none at all, sends to everyone.
uint64_t TurnsPerSend(double frameLength) {
  constexpr double kMostTurns = 8;
  const double turns = frameLength > 0 ? std::floor(kSendInterval / frameLength + 0.25) : 1;
  return static_cast<uint64_t>(std::clamp(turns, 1.0, kMostTurns));
}

}  // namespace

NetworkServer& World::Server() { return Shared<NetworkServer>(); }

NetworkServer::NetworkServer(World& world) : _world(world), _replication(std::make_unique<Replication>(world)) {}

NetworkServer::~NetworkServer() {
  // It may be asking whom to admit.
  _listener = nullptr;
  for (const auto& peer : _peers) peer->channel.Flush();
  _peers.clear();
  if (_transport) _transport->Flush();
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
  _listener->admits = [this](const std::string& address) { return Admits(address); };
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY &&
                      files.rlim_cur < limits.mostConnections + kFilesBesideConnections) {
    Log::Warning("Only {} files may be open, so the server takes no more than {} connections", files.rlim_cur,
                 files.rlim_cur > kFilesBesideConnections ? files.rlim_cur - kFilesBesideConnections : 0);
    limits.mostConnections = files.rlim_cur > kFilesBesideConnections ? files.rlim_cur - kFilesBesideConnections : 0;
  }
  Started.Emit();
  SpawnPlacedObjects();
}

void NetworkServer::Stop() {
  if (!IsActive()) return;
  const World::Scope scope(_world);
  _listener = nullptr;
  Stopping.Emit();
  // This may be running inside a handler, so the peers themselves go at the end of the frame.
  for (const auto& peer : _peers) {
    peer->channel.Flush();
    Close(*peer);
  }
}

uint16_t NetworkServer::Port() const { return _listener ? _listener->Port() : _port; }

std::vector<ConnectionId> NetworkServer::Connections() const {
  std::vector<ConnectionId> connections;
  for (const auto& peer : _peers) {
    if (!peer->closing) connections.push_back(peer->id);
  }
  return connections;
}

bool NetworkServer::IsConnected(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer && !peer->closing;
}

void NetworkServer::Authenticate(ConnectionId connection) {
  if (Peer* peer = FindPeer(connection)) peer->authenticated = true;
  Admit(connection);
}

void NetworkServer::Admit(ConnectionId connection) {
  if (Peer* peer = FindPeer(connection)) {
    if (!peer->admitted && !peer->closing) {
      const std::scoped_lock lock(_admission.mutex);
      --_admission.strangers;
    }
    if (!peer->admitted) RememberAddress(peer->address);
    peer->admitted = true;
    peer->channel.SetLongestFrame(kLongestFrame);
  }
}

bool NetworkServer::IsAuthenticated(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer && peer->authenticated;
}

std::string NetworkServer::PeerAddress(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer ? peer->address : std::string();
}

void NetworkServer::Disconnect(ConnectionId connection) {
  if (Peer* peer = FindPeer(connection)) Close(*peer);
}

void NetworkServer::AddPlayer(ConnectionId connection, NetworkObject& player) {
  Peer* peer = FindPeer(connection);
  if (!peer) throw std::logic_error("A player is added for a connection that has ended");
  if (peer->player && peer->player->IsSpawned()) throw std::logic_error("The connection has a player already");
  Admit(connection);
  _replication->Spawn(player, peer);
}

NetworkObject* NetworkServer::PlayerOf(ConnectionId connection) const {
  const Peer* peer = FindPeer(connection);
  return peer ? peer->player.Get() : nullptr;
}

void NetworkServer::RememberAddress(const std::string& address) {
  const std::scoped_lock lock(_admission.mutex);
  auto& known = _admission.knownAddresses;
  known[address] = _world.Time();
  if (known.size() <= kMostKnownAddressesPerConnection * limits.mostConnections) return;
  // The older half goes.
  std::vector<double> times;
  for (const auto& [knownAddress, time] : known) times.push_back(time);
  const auto middle = times.begin() + static_cast<ptrdiff_t>(times.size() / 2);
  std::ranges::nth_element(times, middle);
  std::erase_if(known, [&](const auto& entry) { return entry.second < *middle; });
}

bool NetworkServer::IsKnown(const std::string& address) const { return _admission.knownAddresses.contains(address); }

Peer* NetworkServer::FindPeer(ConnectionId connection) const {
  const auto found = std::ranges::lower_bound(_peers, connection, {}, [](const auto& peer) { return peer->id; });
  return found == _peers.end() || (*found)->id != connection ? nullptr : found->get();
}

void NetworkServer::Close(Peer& peer) {
  if (peer.closing) return;
  if (!peer.admitted) {
    const std::scoped_lock lock(_admission.mutex);
    --_admission.strangers;
  }
  peer.closing = true;
  _closing.push_back(&peer);
  _unsent -= std::exchange(peer.unsent, 0);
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
  Accept();
  _lateThisStep = 0;
  for (const auto& peer : _peers) {
    try {
      if (peer->closing) continue;
      // A link that has nothing new leaves only its deadlines to look at: frames left for the next step raise its
      // news, and what is left unread otherwise is the beginning of a frame, which only new bytes can finish.
      const bool heard = std::exchange(peer->news, false) || !peer->quietUnlessTold;
      heard ? ReadFrom(*peer) : CheckDeadlines(*peer);
    } catch (const std::exception& failure) {
      Drop(*peer, failure.what());
    }
  }
}

void NetworkServer::Accept() {
  size_t roomToMake = 0;
  {
    const std::scoped_lock lock(_admission.mutex);
    _admission.most = limits.mostConnections;
    _admission.perAddress = limits.mostPerAddress;
    roomToMake = std::exchange(_admission.roomToMake, 0);
  }
  while (auto link = _listener ? _listener->Accept() : nullptr) {
    const auto id = static_cast<ConnectionId>(_nextConnection++);
    // Each new id is the greatest yet, so the peers stay in the order of their ids.
    auto& peer = _peers.emplace_back(
        new Peer{id, Channel(std::move(link), limits.longestLobbyFrame), _world.Time(), _world.Time()});
    peer->address = peer->channel.GetLink().PeerAddress();
    peer->quietUnlessTold = peer->channel.GetLink().RaiseOnNews(peer->news);
    Connected.Emit(id);
  }
  // The peers are in the order of their arrival. Those from addresses that have logged in before go last, since a
  // crowd of sockets that come back as fast as they are closed would otherwise close a login before it is answered.
  for (const bool spareKnown : {true, false}) {
    for (auto peer = _peers.begin(); roomToMake > 0 && peer != _peers.end(); ++peer) {
      if ((*peer)->admitted || (*peer)->closing || (spareKnown && IsKnown((*peer)->address))) continue;
      Close(**peer);
      ++_strangersClosed.toMakeRoom;
      --roomToMake;
    }
  }
  size_t oldStrangers = 0;
  for (const auto& peer : _peers) {
    // So that a crowd that comes back as fast as it is closed cannot have the game make and close connections without
    // end.
    if (_world.Time() - peer->arrival < limits.replaceableAfterSeconds) break;
    oldStrangers += !peer->admitted && !peer->closing && !IsKnown(peer->address);
  }
  {
    const std::scoped_lock lock(_admission.mutex);
    _admission.oldStrangers = oldStrangers > _admission.roomToMake ? oldStrangers - _admission.roomToMake : 0;
  }
  ReportRefusals();
}

bool NetworkServer::Admits(const std::string& address) {
  const std::scoped_lock lock(_admission.mutex);
  if (_admission.connections >= _admission.most) return ++_admission.refusedAsFull, false;
  size_t& fromAddress = _admission.byAddress[address];
  if (fromAddress >= _admission.perAddress) return ++_admission.refusedForAddress, false;
  const size_t room = std::min(kMostRoomForNewcomers, _admission.most / 4);
  const bool someToClose = _admission.strangers > _admission.roomToMake;
  if (_admission.connections + room >= _admission.most && someToClose) {
    if (_admission.knownAddresses.contains(address)) {
      ++_admission.roomToMake;
    } else if (_admission.oldStrangers > 0) {
      --_admission.oldStrangers;
      ++_admission.roomToMake;
    } else if (_admission.connections + room / 2 >= _admission.most) {
      // The last places are kept for those who take another's.
      return ++_admission.refusedAsFull, false;
    }
  }
  ++fromAddress;
  ++_admission.connections;
  ++_admission.strangers;
  return true;
}

// One line a minute at most, however many there were, naming only what happened.
void NetworkServer::ReportRefusals() {
  if (_world.Time() < _nextRefusalReport) return;
  size_t refusedAsFull = 0, refusedForAddress = 0;
  {
    const std::scoped_lock lock(_admission.mutex);
    refusedAsFull = std::exchange(_admission.refusedAsFull, 0);
    refusedForAddress = std::exchange(_admission.refusedForAddress, 0);
  }
  const StrangersClosed closed = std::exchange(_strangersClosed, {});
  std::vector<std::string> parts;
  if (refusedAsFull > 0) {
    parts.push_back(fmt::format("refused {} new connections with {} open, the most that the server takes",
                                refusedAsFull, limits.mostConnections));
  }
  if (refusedForAddress > 0) {
    parts.push_back(fmt::format("refused {} new connections from an address that had {} open, the most for one",
                                refusedForAddress, limits.mostPerAddress));
  }
  if (closed.toMakeRoom > 0) {
    parts.push_back(fmt::format("closed {} connections that had not logged in, to make room", closed.toMakeRoom));
  }
  if (closed.late > 0) {
    parts.push_back(
        fmt::format("closed {} connections that had not logged in within {} s", closed.late, limits.loginSeconds));
  }
  if (closed.slow > 0) {
    parts.push_back(fmt::format("closed {} connections that had not logged in, whose frame had not ended within {} s",
                                closed.slow, limits.frameSeconds));
  }
  if (closed.faulty > 0) {
    parts.push_back(
        fmt::format("closed {} more connections that had not logged in, for bad frames, silence or sending too much",
                    closed.faulty));
  }
  if (parts.empty()) return;
  _nextRefusalReport = _world.Time() + kRefusalReportInterval;
  parts.front().front() = static_cast<char>(std::toupper(static_cast<unsigned char>(parts.front().front())));
  Log::Warning("{}", fmt::join(parts, "; "));
}

void NetworkServer::ReadFrom(Peer& peer) {
  const bool ended = peer.channel.GetLink().State() == LinkState::Closed;
  if (peer.channel.Receive() > 0) peer.lastHeard = _world.Time();
  const size_t mostUnread = peer.admitted ? kMostUnreadBytes : kUnreadLobbyFrames * limits.longestLobbyFrame;
  if (peer.channel.UnreadBytes() > mostUnread) return Drop(peer, "it sends too much");

  for (int handled = 0; !peer.closing; ++handled) {
    // The rest, and the end of a link that closed, wait for the next step, which reads the peer again even when
    // nothing is left unread and nothing new arrives.
    if (handled == kMostFramesPerStep) {
      peer.news = true;
      return;
    }
    auto frame = peer.channel.NextFrame();
    if (!frame) break;
    HandleFrame(peer, *frame);
  }

  if (ended && peer.channel.UnreadBytes() > 0) Drop(peer, "its last frame is cut short");
  if (ended) Close(peer);
  CheckDeadlines(peer);
}

void NetworkServer::CheckDeadlines(Peer& peer) {
  const double now = _world.Time();
  if (peer.channel.UnreadBytes() == 0) {
    peer.frameBegan = -1;
  } else if (peer.frameBegan < 0) {
    peer.frameBegan = now;
  }
  const double silence = _transport->silenceLimit;
  if (silence > 0 && now - peer.lastHeard > silence) return Drop(peer, "it timed out");
  const bool late = !peer.admitted && limits.loginSeconds > 0 && now - peer.arrival > limits.loginSeconds;
  const bool slow = peer.frameBegan >= 0 && limits.frameSeconds > 0 && now - peer.frameBegan > limits.frameSeconds;
  if (!late && !slow) return;
  // Strangers that linger are the commonest attack, and are only counted, so that they cannot flood the log. Those
  // that came in a wave would go in one, so a few go each step.
  if (!peer.admitted) {
    if (++_lateThisStep > kMostLateClosuresPerStep) return;
    Close(peer);
    ++(late ? _strangersClosed.late : _strangersClosed.slow);
    return ReportRefusals();
  }
  Drop(peer, "its frame has not arrived in time");
}

void NetworkServer::HandleFrame(Peer& peer, Reader& frame) {
  // What a peer makes the server log is bounded, so that it cannot fill the disk.
  const Log::Source source(_logShares, static_cast<uint64_t>(peer.id), peer.address, _world.Time());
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
  if (peer.closing) return;
  Close(peer);
  // Strangers can come back as fast as they are closed, so beyond a few lines a minute they are only counted.
  if (!peer.admitted) {
    if (_world.Time() >= _strangerLinesSince + kRefusalReportInterval) {
      _strangerLinesSince = _world.Time();
      _strangerLines = 0;
    }
    if (++_strangerLines > kMostStrangerLinesPerMinute) return ++_strangersClosed.faulty, ReportRefusals();
  }
  Log::Warning("Closing the connection from {}: {}", peer.channel.GetLink().PeerAddress(), reason);
}

// Each peer is sent to once a send interval, on a step of its own, and each object's news is gathered on a step of its
// own: so every step carries an even share of the work.
void NetworkServer::EndFrame() {
  RemoveClosedPeers();
  if (IsActive()) SendDue();
  // What this step sent leaves now, all at once.
  if (_transport) _transport->Flush();
}

void NetworkServer::SendDue() {
  if (IsExchangeDue()) _nextSend = _world.Time() + kSendInterval - World::kFixedStep / 4;
  const uint64_t turns = TurnsPerSend(_world.DeltaTime());
  const uint64_t turn = _world.FrameCount() % turns;

  _replication->PostChanges(turn, turns);
  std::vector<Peer*> looking;
  for (const auto& peer : _peers) {
    if (static_cast<uint64_t>(peer->id) % turns == turn) looking.push_back(peer.get());
  }
  _replication->LookAround(looking);
  for (const auto& peer : _peers) {
    if (static_cast<uint64_t>(peer->id) % turns == turn) Flush(*peer);
  }
  BoundUnsent();
}

void NetworkServer::Flush(Peer& peer) {
  if (const auto ping = std::exchange(peer.unansweredPing, std::nullopt)) {
    // The time it waited here for the next send is no part of the round trip.
    peer.Post(Frame::Of(FrameKind::Pong, ping->clientTime + (_world.Time() - ping->arrival), _world.NetworkTime()));
  }
  // A link that held nothing, and is given nothing, still holds nothing.
  if (peer.channel.UnsentBytes() == 0 && peer.unsent == 0) return;
  peer.channel.Flush();
  NoteUnsent(peer, peer.channel.GetLink().Backlog());
  if (peer.unsent > limits.mostUnsentBytes) Drop(peer, "it does not read what it is sent");
}

void NetworkServer::NoteUnsent(Peer& peer, size_t unsent) {
  // A closed one counts no longer.
  if (peer.closing) return;
  _unsent += unsent;
  _unsent -= std::exchange(peer.unsent, unsent);
}

// Those that read take what they are sent as it comes, so the peers that hold the most are those that do not. What a
// link holds grows only as it is flushed, so what the open ones held then is never less than what they hold now.
void NetworkServer::BoundUnsent() {
  if (_unsent <= limits.mostUnsentInAll) return;
  std::vector<std::pair<size_t, Peer*>> holding;
  for (const auto& peer : _peers) {
    if (peer->closing) continue;
    NoteUnsent(*peer, peer->channel.GetLink().Backlog());
    holding.emplace_back(peer->unsent, peer.get());
  }
  size_t unsent = _unsent;
  if (unsent <= limits.mostUnsentInAll) return;
  std::ranges::stable_sort(holding, std::greater{}, [](const auto& held) { return held.first; });
  for (const auto& [backlog, peer] : holding) {
    if (unsent <= limits.mostUnsentInAll) return;
    unsent -= std::min(unsent, backlog);
    Drop(*peer, "it does not read what it is sent, and all connections together hold the most that the server keeps");
  }
}

void NetworkServer::RemoveClosedPeers() {
  // The handlers of Disconnected may close others, which then go too.
  while (!_closing.empty()) {
    std::vector<Peer*> closed = std::exchange(_closing, {});
    std::ranges::sort(closed, {}, &Peer::id);
    for (Peer* peer : closed) {
      peer->channel.Flush();
      if (IsActive()) Disconnected.Emit(peer->id);
      _replication->Forget(*peer);
      const std::scoped_lock lock(_admission.mutex);
      --_admission.connections;
      const auto counted = _admission.byAddress.find(peer->address);
      if (counted != _admission.byAddress.end() && --counted->second == 0) _admission.byAddress.erase(counted);
    }
    _closedSinceTrim += closed.size();
    // Both are in the order of the ids.
    size_t next = 0;
    std::erase_if(_peers, [&](const auto& peer) {
      const bool isClosed = next < closed.size() && peer.get() == closed[next];
      next += isClosed ? 1 : 0;
      return isClosed;
    });
  }
  // The heap keeps what it frees for later, so what closed peers held would otherwise stay the server's for good.
  if (_closedSinceTrim > 0 && _world.Time() >= _nextTrim) {
    malloc_trim(0);
    _closedSinceTrim = 0;
    _nextTrim = _world.Time() + kTrimInterval;
  }
}

}  // namespace morvane
