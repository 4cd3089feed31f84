/*
 * Keeps a client's copies of the server's objects up to date from the frames of one channel.
 * BeginFrame polls the transport, handles the frames that have arrived and then moves the objects
 * that have a motion track; EndFrame sends what was posted in between. An exception while reading
 * ends the connection through Disconnect, which also destroys the copies. Pong frames steer the
 * world's network time, while Clock frames date the motion keys, and the two must run on the same
 * server time for ShownTime to fall among the keys.
 */
#include "platform/net/network_client.h"

#include "platform/net/channel.h"
#include "platform/net/motion_track.h"
#include "platform/net/network_object.h"

namespace morvane {
namespace {

constexpr size_t kLongestFrame = 4 * 1024 * 1024;
constexpr double kPingInterval = 1;
// Objects are shown this far behind the newest news of them, so that there is usually a next key to move towards.
constexpr double kShowDelay = 1.5 * kSendInterval;
// The clock eases towards a new estimate, unless that is so far off that it had better jump.
constexpr double kClockEasing = 0.1, kClockJump = 0.25;
// An answer slower than this says little about when it was sent.
constexpr double kSlowestUsefulRoundTrip = 1;

Vec2 WithinAnyWorld(Vec2 position) {
  constexpr float kFarthest = 1e6f;
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused too.
  if (!(Length(position) < kFarthest)) throw WireError("a position is outside any world");
  return position;
}

Vec2 ReadPosition(Reader& frame) { return WithinAnyWorld(frame.Read<Vec2>()); }

NetId ReadObject(Reader& frame) {
  const uint64_t id = frame.ReadVarint();
  // Without this check the cast would drop the high bits, and 4,294,967,301 would pass for object
  // 5.
  if (id > UINT32_MAX) throw WireError("an object's id is impossible");
  return static_cast<NetId>(id);
}

double ReadTime(Reader& frame) {
  constexpr double kLatest = 1e12;
  const auto time = frame.Read<double>();
  if (!(std::abs(time) < kLatest)) throw WireError("a time is impossible");
  return time;
}

}  // namespace

NetworkClient& World::Client() { return Shared<NetworkClient>(); }

NetworkClient::NetworkClient(World& world) : _world(world) {}

NetworkClient::~NetworkClient() {
  // The channel hands its bytes to the link before the transport is flushed, so the last posts
  // still leave. Unlike Disconnect, this destroys no objects and emits no signal.
  if (_channel) _channel->Flush();
  _channel = nullptr;
  if (_transport) _transport->Flush();
}

void NetworkClient::Configure(std::shared_ptr<Transport> transport) { _transport = std::move(transport); }

Transport& NetworkClient::GetTransport() const {
  if (!_transport) throw std::logic_error("The client has no transport");
  return *_transport;
}

void NetworkClient::Connect(const std::string& host, uint16_t port) {
  Disconnect();
  const World::Scope scope(_world);
  _channel = std::make_shared<Channel>(GetTransport().Connect(host, port), kLongestFrame);
  _host = host;
  _port = port;
  // The silence limit counts from the attempt itself, so it also ends one that never gets an
  // answer. The first ping is due as soon as the link is open.
  _lastHeard = _nextPing = _world.Time();
  // Clock frames carry only increments, so the sum starts anew with each connection.
  _motionClock = 0;
  _motionTime = 0;
  Started.Emit();
}

void NetworkClient::Disconnect() {
  if (!_channel) return;
  const World::Scope scope(_world);
  // The channel is gone before anything else runs, so a nested Disconnect returns at once and
  // ReadFrames sees that its channel was replaced.
  std::exchange(_channel, nullptr)->Flush();
  _connected = _authenticated = false;
  _roundTrip.reset();
  _moving.clear();
  // The loop walks a map taken out of the member, so code that runs during the destruction cannot
  // disturb it.
  for (const auto& [id, object] : std::exchange(_spawned, {})) {
    if (!object) continue;
    object->_spawned = false;
    object->Destroy();
  }
  Stopped.Emit();
}

void NetworkClient::SendMessage(const Writer& body) {
  if (_channel) _channel->Post(Frame(FrameKind::Message, body));
}

// The object and command number go ahead of the arguments in one frame. Without a channel the
// command is dropped.
void NetworkClient::SendCommand(NetId object, uint16_t command, const Writer& arguments) {
  Writer address;
  address.Write(object, command);
  if (_channel) _channel->Post(Frame(FrameKind::Command, address, arguments));
}

void NetworkClient::BeginFrame() {
  if (_transport) _transport->Poll();
  if (!_channel) return;
  try {
    ReadFrames();
  } catch (const std::exception& failure) {
    _failure = failure.what();
    const std::string line = fmt::format("Closing the connection to {}: {}", _host, _failure);
    // A failure that repeats, as when a client keeps retrying, is logged once; an opened
    // connection clears the memory of it.
    if (std::exchange(_lastFailure, line) != line) Log::Warning("{}", line);
    Disconnect();
  }
  MoveObjects();
}

void NetworkClient::ReadFrames() {
  // A handler may disconnect or connect anew while frames are read. This copy keeps the old
  // channel alive until then, and the comparisons with `_channel` stop the reading once it is no
  // longer the current one.
  const auto channel = _channel;
  // Taken before Receive and acted on only after the frames, so what the server sent just before
  // it closed is still handled.
  const LinkState state = channel->GetLink().State();
  if (state == LinkState::Open && !std::exchange(_connected, true)) {
    _lastFailure.clear();
    _failure.clear();
    Connected.Emit();
  }
  if (const size_t received = channel->Receive()) {
    _bytesReceived += received;
    _lastHeard = _world.Time();
  }
  while (_channel == channel) {
    auto frame = channel->NextFrame();
    if (!frame) break;
    HandleFrame(*frame);
  }
  if (_channel != channel) return;

  if (state == LinkState::Closed) {
    const std::string failure = channel->GetLink().Failure();
    if (!failure.empty()) throw WireError(failure);
    return Disconnect();
  }
  const double limit = _transport->silenceLimit;
  if (limit > 0 && _world.Time() - _lastHeard > limit)
    throw WireError(fmt::format("it timed out, with no answer for {} seconds", limit));
}

void NetworkClient::HandleFrame(Reader& frame) {
  switch (const auto kind = frame.Read<FrameKind>()) {
    case FrameKind::Message: _handlers.Dispatch(frame, _authenticated); return;
    case FrameKind::Pong: return HandlePong(frame);
    case FrameKind::Clock: return HandleClock(frame);
    case FrameKind::Spawn: return HandleSpawn(frame);
    case FrameKind::Despawn: return HandleDespawn(ReadObject(frame));
    case FrameKind::State:
    case FrameKind::Call:
    case FrameKind::Motion:
    case FrameKind::Rest:
    case FrameKind::Teleport:
      // A frame for an object that is not spawned, or whose copy went with its scene, is skipped.
      // NextFrame has already moved past it, so the stream stays in step.
      if (const auto found = _spawned.find(ReadObject(frame)); found != _spawned.end() && found->second) {
        HandleObjectFrame(kind, *found->second, frame);
      }
      return;
    default: throw WireError("a frame is of an unknown kind");
  }
}

void NetworkClient::HandleObjectFrame(FrameKind kind, NetworkObject& object, Reader& frame) {
  const NetId id = object.GetNetId();
  if (kind == FrameKind::State) {
    object.ReadDelta(frame);
    frame.ExpectEnd();
  } else if (kind == FrameKind::Call) {
    const RemoteCallBase* call = object.FindRemoteCall(frame.Read<uint16_t>());
    // Commands go from client to server only, so one that arrives here is an error.
    if (!call || call->Route() == CallRoute::Command) throw WireError("a call is unknown");
    call->Receive(frame);
  } else if (kind == FrameKind::Motion || kind == FrameKind::Rest) {
    const bool moves = kind == FrameKind::Motion;
    const Vec2 position = moves ? WithinAnyWorld(ReadRoundedPosition(frame)) : ReadPosition(frame);
    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would not promise that. In units of 1/512, a 1024 means 2 a second.
    const Vec2 units = moves ? Vec2{frame.Read<int16_t>(), frame.Read<int16_t>()} : Vec2{0, 0};
    const Vec2 velocity = units * kVelocityUnit;
    if (SyncedFacing* facing = object.Facing()) {
      // A facing that was sent wins over the direction of movement. An object that rests without
      // one keeps the facing it has.
      if (frame.Remaining() > 0) {
        facing->Receive(FacingOf(frame.Read<uint8_t>()));
      } else if (units != Vec2{0, 0}) {
        facing->Receive(FacingOf(FacingByte(units)));
      }
    }
    frame.ExpectEnd();
    auto& track = _moving[id];
    // A new track starts where the object is now, so that its first key does not make it jump.
    if (!track) track = std::make_unique<MotionTrack>(object.Position());
    // The key takes the time of the last Clock frame, which must therefore come before the motion
    // it dates.
    track->Add({_motionTime, position, velocity}, ShownTime());
  } else {
    // Without its track the object is placed at once, with no smoothing across the jump.
    _moving.erase(id);
    object.SetPosition(ReadPosition(frame));
  }
}

void NetworkClient::HandleDespawn(NetId id) {
  // Goes together with the entry in `_spawned`, since MoveObjects looks up each moving id there.
  _moving.erase(id);
  const auto entry = _spawned.extract(id);
  // The copy may have gone already, with its scene.
  NetworkObject* object = entry ? entry.mapped().Get() : nullptr;
  if (!object) return;
  object->_spawned = false;
  object->Destroy();
  // Gone before the next frame is read, which may spawn it anew.
  _world.CollectDestroyed();
}

void NetworkClient::HandleSpawn(Reader& frame) {
  const auto id = ReadObject(frame);
  const auto flags = frame.Read<uint8_t>();
  const auto templateName = frame.Read<std::string>();
  const Vec2 position = ReadPosition(frame);
  const auto rotation = frame.Read<float>();
  const auto name = flags & kSpawnHasName ? frame.Read<std::string>() : templateName;
  if (_spawned.contains(id)) throw WireError("an object is spawned twice");
  if (!std::isfinite(rotation)) throw WireError("a rotation is impossible");

  auto& object = _world.Instantiate<NetworkObject>(templateName, position, [&](NetworkObject& made) {
    made._netId = id;
    made._spawned = true;
    made._localPlayer = flags & kSpawnIsLocalPlayer;
    made.SetName(name);
    made.SetRotation(rotation);
  });
  // Entered before its state is read: if that throws, Disconnect finds the object here and
  // destroys it.
  _spawned[id] = object;
  // Decides which members ReadState expects, so it must match what the server wrote. The local
  // player's flag comes first if both are set.
  const Audience sight = flags & kSpawnIsLocalPlayer   ? Audience::Owner
                         : flags & kSpawnWithPeerShare ? Audience::OwnerAndPeer
                                                       : Audience::Everyone;
  object.ReadState(frame, sight);
  frame.ExpectEnd();

  // The hooks run only once the whole state is read and the frame has proved to end there.
  Guard([&] { object.OnStartClient(); });
  object.StartedOnClient.Emit();
  if (!object.IsLocalPlayer()) return;
  _localPlayer = object;
  Guard([&] { object.OnStartLocalPlayer(); });
  object.StartedAsLocalPlayer.Emit();
}

void NetworkClient::HandleClock(Reader& frame) {
  constexpr uint64_t kLatest = uint64_t{1} << 50;
  const uint64_t ahead = frame.ReadVarint();
  // Both parts are bounded, so the sum stays within 2^51: it cannot overflow, and a double holds
  // it exactly. It counts milliseconds, so an increment of 40 moves the time by 0.04 seconds.
  if (ahead > kLatest || _motionClock > kLatest) throw WireError("a time is impossible");
  _motionClock += ahead;
  _motionTime = static_cast<double>(_motionClock) / 1000;
}

void NetworkClient::HandlePong(Reader& frame) {
  // The first time in the frame is the one this client put in its ping, the second the server's
  // own. They must be read in that order.
  const double roundTrip = std::max(_world.Time() - ReadTime(frame), 0.0);
  const double serverTime = ReadTime(frame);
  // The first answer counts however slow it was, as there is no better estimate yet.
  if (_roundTrip && roundTrip > kSlowestUsefulRoundTrip) return;

  // Half the round trip is taken as the way back. With a round trip of 0.1 and a server time of
  // 20, the server is now at 20.05; a clock at 20 is off by 0.05 and moves by 0.005, while one off
  // by 0.4 jumps.
  const double error = serverTime + roundTrip / 2 - _world.NetworkTime();
  const bool jump = !_roundTrip || std::abs(error) > kClockJump;
  _world.SetNetworkTime(_world.NetworkTime() + error * (jump ? 1 : kClockEasing));
  _roundTrip = jump ? roundTrip : std::lerp(*_roundTrip, roundTrip, kClockEasing);
}

// News is half a round trip old on arrival. At network time 20 and a round trip of 0.1, objects
// are shown as of 19.89.
double NetworkClient::ShownTime() const { return _world.NetworkTime() - RoundTripTime() / 2 - kShowDelay; }

void NetworkClient::MoveObjects() {
  std::erase_if(_moving, [&](const auto& entry) {
    const auto& [id, track] = entry;
    NetworkObject* object = _spawned.at(id).Get();
    if (object) object->SetPosition(track->Advance(ShownTime(), _world.DeltaTime()));
    // A track at rest is dropped; the next Motion or Rest frame starts another from the object's
    // position.
    return !object || track->IsAtRest();
  });
}

void NetworkClient::EndFrame() {
  if (_connected && _world.Time() >= _nextPing) {
    // Counted from now and not from the time it was due, so a long pause is not followed by a
    // burst of pings.
    _nextPing = _world.Time() + kPingInterval;
    _channel->Post(Frame::Of(FrameKind::Ping, _world.Time()));
  }
  // What is posted before the link opens waits in the channel.
  if (_connected) _channel->Flush();
  if (_transport) _transport->Flush();
}

}  // namespace morvane
