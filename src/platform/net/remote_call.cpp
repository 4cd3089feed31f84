/*
 * Carries a remote call from its sender to the handler at the other end. A command goes out
 * through the client; the server's calls become one Call frame, encoded once and posted to the
 * observers or the owner. Receive accepts a call only on the side its route leads to, then lets
 * the owner's admitsCommand refuse a command before its arguments are decoded.
 */
#include "platform/net/remote_call.h"

#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/replication.h"

namespace morvane {

RemoteCallBase::RemoteCallBase(NetworkObject& owner, CallRoute route, const char* name)
    : _owner(owner), _name(name), _id(WireId(name)), _route(route) {
  owner._calls.push_back(this);
  owner._callIds.push_back(_id);
}

void RemoteCallBase::Receive(Reader& arguments) const {
  if (_route == CallRoute::Command && _owner.IsClient()) return Log::Error("Command {} called on client.", _name);
  // A client sent it, so it is the client's fault and no error of the server's.
  if (_route != CallRoute::Command && _owner.IsServer()) {
    return Log::Warning("{} {} called on server.", _route == CallRoute::Rpc ? "RPC" : "TargetRPC", _name);
  }
  // A call that nobody serves, or whose component is destroyed, ends here with its arguments
  // unread, so even malformed ones raise no WireError.
  if (!_server || _server->IsDestroyed()) return;
  if (_route == CallRoute::Command && _owner.admitsCommand && !_owner.admitsCommand(*this)) return;
  // A copy, since a handler may replace itself.
  const auto receive = _receive;
  if (!receive(arguments) && _route == CallRoute::Command) _owner.CommandFailedOnDatabase.Emit();
}

bool RemoteCallBase::HasAudience() const {
  if (_route == CallRoute::Command) {
    if (_owner.IsServer()) Log::Error("Command {} sent from the server.", _name);
    return _owner.IsLocalPlayer() && _owner.IsSpawned();
  }
  if (_owner.IsClient()) Log::Error("RPC {} sent from a client.", _name);
  return _owner.HasObservers() && (_route == CallRoute::Rpc || _owner._replica->owner);
}

void RemoteCallBase::SendEncoded(const Writer& arguments) const {
  // The typed call operator asked this before encoding; SendEncoded is public, so it asks again
  // before it uses the replica.
  if (!HasAudience()) return;
  if (_route == CallRoute::Command) return _owner.GetWorld().Client().SendCommand(_owner.GetNetId(), _id, arguments);

  Writer address;
  address.Write(Varint{_owner.GetNetId()}, _id);
  const Frame frame(FrameKind::Call, address, arguments);
  for (Peer* peer : _owner._replica->observers) {
    if (_route == CallRoute::Rpc || peer == _owner._replica->owner) peer->Post(frame);
  }
}

void RemoteCallBase::SetHandler(Behaviour& server, std::function<bool(Reader&)> receive) {
  _server = server;
  _receive = std::move(receive);
}

}  // namespace morvane
