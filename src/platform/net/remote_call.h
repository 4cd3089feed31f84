// Commands from the owning client and calls from the server, each declared once as a member of a NetworkObject.
//
//   MORVANE_COMMAND(CmdAddStat, Stat);                        // in the class
//   player.CmdAddStat(Stat::Agility);                         // the owner's client sends it
//   player.CmdAddStat.Serve(*this, &Progress::CmdAddStat);    // a component of the server runs it
//
// A call is sent the same way by the server and served the same way on clients. One that nobody serves does nothing.
#pragma once

#include <functional>
#include <tuple>

#include "platform/core/log.h"
#include "platform/core/signal.h"
#include "platform/net/wire.h"
#include "platform/store/store_error.h"

#define MORVANE_COMMAND(Name, ...) MORVANE_REMOTE_CALL(Command, Name, __VA_ARGS__)
// Reaches every observer, the owner included.
#define MORVANE_RPC(Name, ...) MORVANE_REMOTE_CALL(Rpc, Name, __VA_ARGS__)
// Reaches the owner only.
#define MORVANE_TARGET_RPC(Name, ...) MORVANE_REMOTE_CALL(TargetRpc, Name, __VA_ARGS__)

#define MORVANE_REMOTE_CALL(Route, Name, ...) \
  ::morvane::RemoteCall<__VA_ARGS__> Name { *this, ::morvane::CallRoute::Route, #Name }

namespace morvane {

class NetworkObject;

enum class CallRoute : uint8_t { Command, Rpc, TargetRpc };

class RemoteCallBase {
 public:
  RemoteCallBase(NetworkObject& owner, CallRoute route, const char* name);
  RemoteCallBase(const RemoteCallBase&) = delete;

  std::string_view Name() const { return _name; }
  uint16_t Id() const { return _id; }
  CallRoute Route() const { return _route; }
  bool IsServed() const { return static_cast<bool>(_server); }

  // Reads the arguments and runs the handler. Bad arguments are a WireError; the handler's own failure is logged.
  void Receive(Reader& arguments) const;
  void SendEncoded(const Writer& arguments) const;

 protected:
  bool HasAudience() const;
  // `receive` answers false when the handler failed because the database did.
  void SetHandler(Behaviour& server, std::function<bool(Reader&)> receive);

 private:
  NetworkObject& _owner;
  const char* _name;
  uint16_t _id;
  CallRoute _route;
  Handle<Behaviour> _server;
  std::function<bool(Reader&)> _receive;
};

template <class... Args>
class RemoteCall : public RemoteCallBase {
 public:
  using RemoteCallBase::RemoteCallBase;

  void operator()(const Args&... args) const {
    if (!HasAudience()) return;
    Writer arguments;
    arguments.Write(args...);
    SendEncoded(arguments);
  }

  // The handler is a member function of `server` or a callable. It replaces an earlier one and ends with `server`.
  template <class Server, class Handler>
  void Serve(Server& server, Handler handler) {
    SetHandler(server, Decoding(BindHandler<const Args&...>(server, std::move(handler))));
  }

 private:
  static std::function<bool(Reader&)> Decoding(std::function<void(const Args&...)> handler) {
    return [handler = std::move(handler)](Reader& reader) {
      const std::tuple<Args...> arguments{reader.Read<Args>()...};
      reader.ExpectEnd();
      bool databaseFailed = false;
      Guard([&] {
        try {
          std::apply(handler, arguments);
        } catch (const StoreError&) {
          databaseFailed = true;
          throw;
        }
      });
      return !databaseFailed;
    };
  }
};

}  // namespace morvane
