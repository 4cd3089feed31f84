#include "server/lobby/attempt_gate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr double kMinute = 60;

}  // namespace

void RefusalLog::Note(double now, const std::string& address, const std::string& what) {
  if (_counts.empty()) _start = now;
  ++_counts[what];
  ++_byAddress[address];
}

void RefusalLog::Flush(double now) {
  if (_counts.empty() || now - _start < kMinute) return;
  std::vector<std::string> parts;
  for (const auto& [what, count] : _counts) parts.push_back(fmt::format("{} {}", count, what));
  const auto most = std::ranges::max_element(_byAddress, {}, [](const auto& entry) { return entry.second; });
  if (_byAddress.size() == 1) {
    Log::Warning("From {} in the last minute: {}", most->first, fmt::join(parts, ", "));
  } else {
    Log::Warning("From {} addresses in the last minute, the most from {} ({}): {}", _byAddress.size(), most->first,
                 most->second, fmt::join(parts, ", "));
  }
  _counts.clear();
  _byAddress.clear();
}

AttemptGate::AttemptGate(std::string kind, AttemptLimit perAddress, AttemptLimit perAccount, RefusalLog& log)
    : _kind(std::move(kind)), _perAddress(perAddress), _perAccount(perAccount), _log(log) {}

void AttemptGate::Admit(double now, ConnectionId connection, const std::string& address, const std::string& account,
                        std::function<void()> attempt) {
  if (_arrivals.contains(connection)) return _log.Note(now, address, _kind + " dropped");
  const bool othersWait = _waitingAt.contains("a:" + address) || _waitingAt.contains("u:" + account);
  if (!othersWait && FreeAt(now, address, account) <= now) return attempt();
  _log.Note(now, address, _kind + " held back");
  _arrivals.emplace(connection, now);
  _waiting.emplace(Turn{now, connection}, Waiter{address, account, std::move(attempt)});
  ++_waitingAt["a:" + address];
  ++_waitingAt["u:" + account];
}

void AttemptGate::Forget(ConnectionId connection) {
  const auto arrival = _arrivals.find(connection);
  if (arrival == _arrivals.end()) return;
  const auto waiter = _waiting.find(Turn{arrival->second, connection});
  for (const std::string& key : {"a:" + waiter->second.address, "u:" + waiter->second.account}) {
    if (--_waitingAt[key] == 0) _waitingAt.erase(key);
  }
  _waiting.erase(waiter);
  _arrivals.erase(arrival);
}

void AttemptGate::Count(double now, const std::string& address, const std::string& account, bool refused) {
  Add(now, _addresses, address, _perAddress);
  Add(now, _accounts, account, _perAccount);
  if (refused) _log.Note(now, address, "refused " + _kind);
}

void AttemptGate::Forgive(const std::string& account) { _accounts.erase(account); }

void AttemptGate::Pump(double now) {
  // Of those that may go, the one from the address that has failed least, so that a crowd of guessers at one account
  // does not keep its owner waiting behind them; among equals the oldest.
  for (;;) {
    auto chosen = _waiting.end();
    int fewest = INT_MAX;
    for (auto waiter = _waiting.begin(); waiter != _waiting.end(); ++waiter) {
      const auto& [address, account, attempt] = waiter->second;
      if (FreeAt(now, address, account) > now) continue;
      const auto tally = _addresses.find(address);
      const int failures = tally == _addresses.end() ? 0 : tally->second.attempts;
      if (failures < fewest) std::tie(chosen, fewest) = std::pair(waiter, failures);
    }
    if (chosen == _waiting.end()) break;
    const std::function<void()> attempt = std::move(chosen->second.attempt);
    Forget(chosen->first.second);
    // It may slow the address or the account of the others.
    attempt();
  }
  if (now >= _nextCleaning) {
    _nextCleaning = now + kMinute;
    const auto stale = [now](const AttemptLimit& limit) {
      return [now, &limit](const auto& entry) { return now - entry.second.last > limit.forgetAfter; };
    };
    std::erase_if(_addresses, stale(_perAddress));
    std::erase_if(_accounts, stale(_perAccount));
  }
  _log.Flush(now);
}

double AttemptGate::FreeAt(double now, const std::string& address, const std::string& account) {
  return std::max(FreeAt(now, _addresses, address, _perAddress), FreeAt(now, _accounts, account, _perAccount));
}

double AttemptGate::FreeAt(double now, std::map<std::string, Tally>& tallies, const std::string& key,
                           const AttemptLimit& limit) {
  const auto found = tallies.find(key);
  if (found == tallies.end()) return 0;
  const Tally& tally = found->second;
  if (now - tally.last > limit.forgetAfter || tally.attempts < limit.free) return 0;
  const double delay = limit.firstDelay * std::exp2(std::min(tally.attempts - limit.free, 30));
  return tally.last + std::min(delay, limit.longestDelay);
}

void AttemptGate::Add(double now, std::map<std::string, Tally>& tallies, const std::string& key,
                      const AttemptLimit& limit) {
  Tally& tally = tallies[key];
  if (now - tally.last > limit.forgetAfter) tally.attempts = 0;
  ++tally.attempts;
  tally.last = now;
}

}  // namespace morvane
