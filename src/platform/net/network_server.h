// The server's end of the network, `world.Server()`: connections, their messages and their players.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/world.h"
#include "platform/net/connection_limits.h"
#include "platform/net/ids.h"
#include "platform/net/message_handlers.h"

namespace morvane {

class Listener;
class NetworkObject;
class Replication;
class Transport;
struct Peer;

class NetworkServer : public WorldSystem {
 public:
  explicit NetworkServer(World& world);
  ~NetworkServer() override;

  // Says where Start will listen.
  void Configure(std::shared_ptr<Transport> transport, std::string address, uint16_t port);
  // Listens (or throws), raises Started, and spawns the networked objects that the loaded scenes placed.
  void Start();
  // Raises Stopping, then closes every connection without raising Disconnected.
  void Stop();
  bool IsActive() const { return _listener != nullptr; }
  uint16_t Port() const;

  // The handler takes (ConnectionId, const Message&). It replaces an earlier one and ends with its owner.
  template <class Message, class Owner, class Handler>
  void RegisterHandler(Owner& owner, Handler handler, Access access = Access::Authenticated) {
    _handlers.Set<Message>(owner, BindHandler<ConnectionId, const Message&>(owner, std::move(handler)), access);
  }

  // Does nothing for a connection that has ended.
  template <class Message>
  void Send(ConnectionId connection, const Message& message) {
    SendEncoded(connection, EncodeMessage(message));
  }

  // To every connection that has a player.
  template <class Message>
  void SendToReady(const Message& message) {
    const Writer body = EncodeMessage(message);
    for (const ConnectionId connection : Connections()) {
      if (PlayerOf(connection)) SendEncoded(connection, body);
    }
  }

  std::vector<ConnectionId> Connections() const;
  bool IsConnected(ConnectionId connection) const;
  // Also admits it.
  void Authenticate(ConnectionId connection);
  bool IsAuthenticated(ConnectionId connection) const;
  // Frees a connection that has proved itself without a login (the administrator's) from the limits of the lobby,
  // without the access of a login.
  void Admit(ConnectionId connection);
  // The address that the connection comes from, without its port; empty once it has ended.
  std::string PeerAddress(ConnectionId connection) const;
  // Nothing more is read from it; what was sent still leaves, and Disconnected follows at the end of the frame.
  void Disconnect(ConnectionId connection);

  // Spawns the object as the connection's player, and admits it. From then on the connection sees the world around it.
  void AddPlayer(ConnectionId connection, NetworkObject& player);
  // Still answers during Disconnected.
  NetworkObject* PlayerOf(ConnectionId connection) const;

  Replication& Objects() { return *_replication; }

  // Read at each new connection and each step.
  ConnectionLimits limits;

  Signal<> Started, Stopping;
  // Disconnected is raised exactly once, however the connection ends. Its player stays until somebody destroys it.
  Signal<ConnectionId> Connected, Disconnected;

 private:
  void BeginFrame() override;
  void EndFrame() override;

  Peer* FindPeer(ConnectionId connection) const;
  void RememberAddress(const std::string& address);
  bool IsKnown(const std::string& address) const;
  // Nothing more is read from it, and it goes at the end of the frame.
  void Close(Peer& peer);
  void SendEncoded(ConnectionId connection, const Writer& body);
  void SpawnPlacedObjects();
  bool IsExchangeDue() const;
  void Accept();
  bool Admits(const std::string& address);
  void ReportRefusals();
  void ReadFrom(Peer& peer);
  void CheckDeadlines(Peer& peer);
  void HandleFrame(Peer& peer, Reader& frame);
  void RunCommand(Peer& peer, Reader& frame);
  void SendDue();
  void Flush(Peer& peer);
  void NoteUnsent(Peer& peer, size_t unsent);
  void BoundUnsent();
  void Drop(Peer& peer, std::string_view reason);
  void RemoveClosedPeers();

  World& _world;
  std::shared_ptr<Transport> _transport;
  std::string _address;
  uint16_t _port = 0;
  std::unique_ptr<Listener> _listener;
  MessageHandlers<ConnectionId> _handlers;
  // In the order of their ids. Walked in every step, which a vector does fastest.
  std::vector<std::unique_ptr<Peer>> _peers;
  // Closed since the last step's end, which removes them.
  std::vector<Peer*> _closing;
  // What the open links held when last flushed, which is never less than what they hold now.
  size_t _unsent = 0;
  uint64_t _nextConnection = 1;
  // The listener may ask on a thread of its own whom to admit. An admitted connection counts from then on.
  struct Admission {
    std::mutex mutex;
    size_t most = 0, perAddress = 0, connections = 0;
    // Of the connections, those that have not logged in and are not closing; and how many of them the game is to
    // close, the stalest first, for those let in when the server was nearly full.
    size_t strangers = 0, roomToMake = 0;
    // Those of the strangers that a newcomer from an unknown address may take the place of, as the game last counted.
    size_t oldStrangers = 0;
    // Where connections have logged in from, and when last. Changed only by the game.
    std::unordered_map<std::string, double> knownAddresses;
    std::unordered_map<std::string, size_t> byAddress;
    // Since the last report of them.
    size_t refusedAsFull = 0, refusedForAddress = 0;
  } _admission;
  // Connections closed before their login since the last report of them, beyond those logged one by one.
  struct StrangersClosed {
    size_t toMakeRoom = 0, late = 0, slow = 0, faulty = 0;
  } _strangersClosed;
  int _lateThisStep = 0;
  double _nextRefusalReport = 0;
  // Of connections that had not logged in, in the minute since then.
  int _strangerLines = 0;
  double _strangerLinesSince = 0;
  // Peers closed since memory was last handed back to the system.
  size_t _closedSinceTrim = 0;
  double _nextTrim = 0;
  std::unique_ptr<Replication> _replication;
  double _nextSend = 0;
  Log::Shares _logShares;
};

}  // namespace morvane
