#include "platform/core/signal.h"

#include "platform/core/log.h"

namespace morvane {

void Subscription::Disconnect() {
  if (const auto entry = _entry.lock()) entry->connected = false;
}

void SignalBase::DisconnectAll() {
  if (!_entries) return;
  for (const auto& entry : *_entries) entry->connected = false;
  _entries = nullptr;
}

Subscription SignalBase::Add(Behaviour* owner, std::function<void(void*)> call) {
  using Entries = std::vector<std::shared_ptr<Subscription::Entry>>;
  auto entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
  std::erase_if(*entries, [](const auto& entry) { return !entry->IsLive(); });
  entries->emplace_back(new Subscription::Entry{owner, owner != nullptr, true, std::move(call)});

  Subscription subscription;
  subscription._entry = entries->back();
  _entries = std::move(entries);
  return subscription;
}

void SignalBase::Raise(void* arguments, bool guarded) const {
  const auto entries = _entries;
  for (const auto& entry : *entries) {
    if (!entry->IsLive()) continue;
    if (guarded) {
      Guard([&] { entry->call(arguments); });
    } else {
      entry->call(arguments);
    }
  }
}

}  // namespace morvane
