// An event with any number of handlers, called in the order they connected. A subscription ends with its owner.
//
//   door.Opened.Connect(*this, &Guard::Wake);
//   door.Opened.Connect(*this, [this](int by) { ... });   // a handler may also take no arguments
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"

namespace morvane {

// Makes a member function of the owner, or any callable, into a callable of Args.
template <class... Args, class Owner, class Handler>
auto BindCallable(Owner& owner, Handler handler) {
  if constexpr (std::is_invocable_v<Handler&, Owner&, Args...> && std::is_member_function_pointer_v<Handler>) {
    return [&owner, handler](Args... args) { (owner.*handler)(std::forward<Args>(args)...); };
  } else if constexpr (std::is_member_function_pointer_v<Handler>) {
    return [&owner, handler](Args...) { (owner.*handler)(); };
  } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
    return handler;
  } else {
    return [handler = std::move(handler)](Args...) mutable { handler(); };
  }
}

template <class... Args, class Owner, class Handler>
std::function<void(Args...)> BindHandler(Owner& owner, Handler handler) {
  return BindCallable<Args...>(owner, std::move(handler));
}

class Subscription {
 public:
  Subscription() = default;
  // Ends the subscription before its owner ends; dropping this value does not.
  void Disconnect();

 private:
  friend class SignalBase;
  struct Entry {
    Handle<Behaviour> owner;
    bool owned = false, connected = true;
    std::function<void(void*)> call;

    bool IsLive() const { return connected && (!owned || owner); }
  };

  std::weak_ptr<Entry> _entry;
};

// What does not depend on a signal's arguments, compiled once.
class SignalBase {
 public:
  bool HasHandlers() const { return _entries != nullptr; }
  void DisconnectAll();

 protected:
  Subscription Add(Behaviour* owner, std::function<void(void*)> call);
  void Raise(void* arguments, bool guarded) const;

 private:
  // Replaced, never changed, so that handlers may connect and disconnect while the signal is being raised.
  std::shared_ptr<const std::vector<std::shared_ptr<Subscription::Entry>>> _entries;
};

// What others may do with a signal: connect to it. Only the holder of the Signal itself can raise it, so an owner hands
// out this side alone (`auto& HpChanged() { return _hp.Changed.Hook(); }`).
template <class... Args>
class SignalHook : public SignalBase {
 public:
  template <class Owner, class Handler>
  Subscription Connect(Owner& owner, Handler handler) {
    return Add(&owner, Unpacking(BindCallable<Args...>(owner, std::move(handler))));
  }

  // For a subscriber that is no behaviour and outlives the signal, or disconnects itself.
  template <class Handler>
  Subscription Connect(Handler handler) {
    return Add(nullptr, Unpacking(BindCallable<Args...>(*this, std::move(handler))));
  }

 protected:
  SignalHook() = default;

  void RaiseWith(bool guarded, Args&... args) const {
    std::tuple<Args&...> arguments(args...);
    if (this->HasHandlers()) this->Raise(&arguments, guarded);
  }

 private:
  // The handler itself goes into the one function that a raise calls, not into a function of Args within it, which
  // cost a second allocation to reach and a second indirect call. Each handler gets its own copy of an argument
  // that is passed by value, as a function of Args would give it.
  template <class Bound>
  static std::function<void(void*)> Unpacking(Bound handler) {
    return [handler = std::move(handler)](void* arguments) mutable {
      std::apply([&](Args&... each) { handler(static_cast<Args>(each)...); },
                 *static_cast<std::tuple<Args&...>*>(arguments));
    };
  }
};

template <class... Args>
class Signal : public SignalHook<Args...> {
 public:
  SignalHook<Args...>& Hook() { return *this; }

  // A handler's failure is logged, and the later handlers still run.
  void Emit(Args... args) const { this->RaiseWith(true, args...); }

  // A handler's failure reaches the caller, and the later handlers do not run.
  void EmitOrThrow(Args... args) const { this->RaiseWith(false, args...); }
};

// A signal that others connect to where it stands, for a change that only Owner may report.
template <class Owner, class... Args>
class OwnedSignal : public SignalHook<Args...> {
  friend Owner;

  // As Signal's.
  void Emit(Args... args) const { this->RaiseWith(true, args...); }
};

}  // namespace morvane
