// The handlers of typed messages on one side of the network, found by message identifier.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/signal.h"
#include "platform/net/wire.h"

namespace morvane {

// Who may send a message. One that needs authentication closes a connection that has none.
enum class Access { Authenticated, Anyone };

template <class... Sender>
class MessageHandlers {
 public:
  template <class Message>
  void Set(Behaviour& owner, std::function<void(Sender..., const Message&)> handler, Access access) {
    const auto receive = [handler = std::move(handler)](Sender... sender, Reader& reader) {
      const auto message = reader.Read<Message>();
      reader.ExpectEnd();
      Guard([&] { handler(sender..., message); });
    };
    _handlers[WireId(Message::kMessageName)] = {owner, access, std::make_shared<const Receive>(receive)};
  }

  // False for a message that never had a handler. A bad or forbidden one is a WireError.
  bool Dispatch(Sender... sender, Reader& reader, bool authenticated) const {
    const auto found = _handlers.find(reader.Read<uint16_t>());
    if (found == _handlers.end()) return false;
    // A copy, since a handler may replace itself; it shares the function, which a copy of its own would cost an
    // allocation for each message.
    const Handler handler = found->second;
    if (handler.access == Access::Authenticated && !authenticated) throw WireError("a message needs a login first");
    if (handler.owner) (*handler.receive)(sender..., reader);
    return true;
  }

 private:
  using Receive = std::function<void(Sender..., Reader&)>;
  struct Handler {
    Handle<Behaviour> owner;
    Access access = Access::Authenticated;
    std::shared_ptr<const Receive> receive;
  };

  std::unordered_map<uint16_t, Handler> _handlers;
};

template <class Message>
Writer EncodeMessage(const Message& message) {
  Writer body;
  body.Write(WireId(Message::kMessageName), message);
  return body;
}

}  // namespace morvane
