// A client's end of the network, `world.Client()`: its connection, its messages and its copies of the spawned objects.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/world.h"
#include "platform/net/ids.h"
#include "platform/net/message_handlers.h"

namespace morvane {

class Channel;
class MotionTrack;
class NetworkObject;
class Transport;
enum class FrameKind : uint8_t;

class NetworkClient : public WorldSystem {
 public:
  explicit NetworkClient(World& world);
  ~NetworkClient() override;

  void Configure(std::shared_ptr<Transport> transport);
  Transport& GetTransport() const;

  // Raises Started, and later Connected or Stopped. An earlier connection is stopped first.
  void Connect(const std::string& host, uint16_t port);
  // Sends what is waiting, closes, destroys every spawned object and raises Stopped.
  void Disconnect();
  // Connecting or connected.
  bool IsActive() const { return _channel != nullptr; }
  bool IsConnected() const { return _connected; }
  const std::string& Host() const { return _host; }
  uint16_t Port() const { return _port; }

  void Authenticate() { _authenticated = true; }
  bool IsAuthenticated() const { return _authenticated; }

  // The handler takes (const Message&). It replaces an earlier one and ends with its owner.
  // A message without a handler is ignored.
  template <class Message, class Owner, class Handler>
  void RegisterHandler(Owner& owner, Handler handler, Access access = Access::Authenticated) {
    _handlers.Set<Message>(owner, BindHandler<const Message&>(owner, std::move(handler)), access);
  }

  // Waits for the connection while it is being made; does nothing without one.
  template <class Message>
  void Send(const Message& message) {
    SendMessage(EncodeMessage(message));
  }
  void SendCommand(NetId object, uint16_t command, const Writer& arguments);

  NetworkObject* LocalPlayer() const { return _localPlayer.Get(); }
  const std::map<NetId, Handle<NetworkObject>>& Spawned() const { return _spawned; }
  // In seconds.
  double RoundTripTime() const { return _roundTrip.value_or(0); }
  uint64_t BytesReceived() const { return _bytesReceived; }
  // Why the last attempt or connection failed, since the last connection that stood; empty if none did.
  const std::string& Failure() const { return _failure; }

  // Stopped is raised once for each Connect, whether the attempt failed, the server closed or this side did.
  Signal<> Started, Connected, Stopped;

 private:
  void BeginFrame() override;
  void EndFrame() override;

  void SendMessage(const Writer& body);
  void ReadFrames();
  void HandleFrame(Reader& frame);
  void HandleObjectFrame(FrameKind kind, NetworkObject& object, Reader& frame);
  void HandleSpawn(Reader& frame);
  void HandleDespawn(NetId id);
  void HandleClock(Reader& frame);
  void HandlePong(Reader& frame);
  void MoveObjects();
  double ShownTime() const;

  World& _world;
  std::shared_ptr<Transport> _transport;
  // Shared with the loop that reads it, since a handler may disconnect.
  std::shared_ptr<Channel> _channel;
  std::string _host;
  uint16_t _port = 0;
  // Since the last connection that stood; a client that tries again every frame logs the same failure only once.
  std::string _lastFailure, _failure;
  bool _connected = false, _authenticated = false;
  MessageHandlers<> _handlers;

  std::map<NetId, Handle<NetworkObject>> _spawned;
  std::map<NetId, std::unique_ptr<MotionTrack>> _moving;
  Handle<NetworkObject> _localPlayer;

  std::optional<double> _roundTrip;
  // The network time of the Motion frames that arrive, also in milliseconds as the Clock frames count it.
  double _motionTime = 0, _lastHeard = 0, _nextPing = 0;
  uint64_t _motionClock = 0;
  uint64_t _bytesReceived = 0;
};

}  // namespace morvane
