/*
 * Admit either runs an attempt at once through Go or parks it through Wait, and Settle later
 * decides whether the counts that Go added stand. A parked attempt lies in _waiting, with its due
 * time in the heap _due; only Pump starts it, so Pump has to be called regularly, on the same
 * clock as the other methods. Waiters that leave do not clean the heap: Pump skips their entries,
 * and rebuilds it when too many pile up.
 */
#include "server/lobby/attempt_gate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr double kMinute = 60;
// Enough for a player's home, work and telephone.
constexpr size_t kMostOwnAddresses = 4;
constexpr size_t kStaleTurnsKept = 1024;

// Addresses and accounts share _waitingAt, and the prefix keeps a login name that reads like an
// address from being counted with it.
std::string AtAddress(const std::string& address) { return "a:" + address; }
std::string AtAccount(const std::string& account) { return "u:" + account; }

}  // namespace

void RefusalLog::Note(double now, const std::string& address, const std::string& what) {
  if (_counts.empty()) _start = now;
  ++_counts[what];
  ++_byAddress[address];
}

void RefusalLog::Flush(double now) {
  // Note fills both maps together, so past this line _byAddress has an entry too and its minimum
  // can be read.
  if (_counts.empty() || now - _start < kMinute) return;
  std::vector<std::string> parts;
  for (const auto& [what, count] : _counts) parts.push_back(fmt::format("{} {}", count, what));
  // Of those that tried as often, the first in order.
  const auto most = std::ranges::min_element(
      _byAddress, {}, [](const auto& entry) { return std::pair(-entry.second, std::string_view(entry.first)); });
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
    : _kind(std::move(kind)),
      _dropped(_kind + " dropped"),
      _heldBack(_kind + " held back"),
      _refused("refused " + _kind),
      _perAddress(perAddress),
      _perAccount(perAccount),
      _log(log) {}

bool AttemptGate::Drops(double now, ConnectionId connection, const std::string& address) {
  if (!_waiting.contains(connection) && !_underWay.contains(connection)) return false;
  _log.Note(now, address, _dropped);
  return true;
}

void AttemptGate::Admit(double now, ConnectionId connection, const std::string& address, const std::string& account,
                        std::function<void()> attempt) {
  if (Drops(now, connection, address)) return;
  Waiter waiter;
  waiter.address = address;
  waiter.account = account;
  waiter.arrival = now;
  waiter.attempt = std::move(attempt);
  // Those that wait before it keep their turn, which Pump gives out.
  const bool othersWait =
      _waitingAt.contains(AtAddress(address)) || (!IsOwn(address, account) && _waitingAt.contains(AtAccount(account)));
  if (!othersWait && FreeAt(now, waiter) <= now) return Go(now, connection, std::move(waiter));
  _log.Note(now, address, _heldBack);
  Wait(now, connection, std::move(waiter));
}

void AttemptGate::Settle(double now, ConnectionId connection, Outcome outcome) {
  const auto found = _underWay.find(connection);
  if (found == _underWay.end()) return;
  const auto [address, account] = std::move(found->second);
  _underWay.erase(found);
  std::vector<std::string>& own = _own[account];
  // The address leaves the list whatever the outcome; only Proved puts it back, at the end as the
  // latest.
  std::erase(own, address);
  switch (outcome) {
    case Outcome::Failed: _log.Note(now, address, _refused); break;
    case Outcome::Counted: break;
    case Outcome::Proved:
      own.push_back(address);
      if (own.size() > kMostOwnAddresses) own.erase(own.begin());
      [[fallthrough]];
    case Outcome::Uncounted:
      TakeBack(_addresses, address);
      TakeBack(_accounts, account);
      break;
  }
  // The lookup above creates an entry for any name tried, so an empty one is removed again to keep
  // such names from piling up.
  if (own.empty()) _own.erase(account);
}

void AttemptGate::Forget(double now, ConnectionId connection) {
  // Go has already counted an attempt under way, and that count stands; a later Settle finds
  // nothing and returns.
  _underWay.erase(connection);
  const auto waiter = _waiting.find(connection);
  if (waiter == _waiting.end()) return;
  // Else a crowd could hold an account's turns with guesses that never count.
  Add(now, _addresses, waiter->second.address, _perAddress);
  Unwait(waiter);
}

void AttemptGate::Pump(double now) {
  // An attempt that runs may bring in new waiters that are due already, so the heap is read again
  // until a round lets nothing go.
  for (bool went = true; went;) {
    went = false;
    std::vector<ConnectionId> ready;
    while (!_due.empty() && _due.top().first <= now) {
      const auto [due, connection] = _due.top();
      _due.pop();
      const auto waiter = _waiting.find(connection);
      // Schedule writes the same value to the waiter and to the heap, so exact equality tells the
      // waiter's current entry from an outdated one.
      if (waiter != _waiting.end() && waiter->second.due == due) ready.push_back(connection);
    }
    std::ranges::sort(ready);
    ready.erase(std::ranges::unique(ready).begin(), ready.end());
    // The best first, so that it takes its account's turn; every other is asked again after it.
    std::vector<std::tuple<std::pair<int, double>, double, ConnectionId>> order;
    for (const ConnectionId connection : ready) {
      const Waiter& waiter = _waiting.at(connection);
      order.emplace_back(Rank(now, waiter), waiter.arrival, connection);
    }
    std::ranges::sort(order);
    for (const auto& [rank, arrival, connection] : order) {
      const auto waiter = _waiting.find(connection);
      if (waiter == _waiting.end()) continue;
      // Asked again because an earlier one may have used up the turn. Take 5 free attempts, a
      // first delay of 1, and an account with 5 counted, the last at 9: two waiters from addresses
      // that are free are due at 10. The first goes and makes it 6, so the second is put off to
      // 12.
      if (FreeAt(now, waiter->second) > now) {
        Schedule(now, connection, waiter->second);
        continue;
      }
      Go(now, connection, Unwait(waiter));
      went = true;
    }
  }
  // Those of waiters that have gone would otherwise stay until their time, which may be minutes away.
  if (_due.size() > 2 * _waiting.size() + kStaleTurnsKept) {
    std::vector<Due> live;
    for (const auto& [connection, waiter] : _waiting) live.emplace_back(waiter.due, connection);
    _due = decltype(_due)(std::greater<>(), std::move(live));
  }
  if (now >= _nextCleaning) {
    _nextCleaning = now + kMinute;
    const auto stale = [now](const AttemptLimit& limit) {
      return [now, &limit](const auto& entry) { return now - entry.second.last > limit.forgetAfter; };
    };
    // FreeAt, Add and Rank already treat a tally this old as nothing, so erasing it only frees
    // memory.
    std::erase_if(_addresses, stale(_perAddress));
    std::erase_if(_accounts, stale(_perAccount));
  }
  _log.Flush(now);
}

bool AttemptGate::IsOwn(const std::string& address, const std::string& account) const {
  const auto own = _own.find(account);
  return own != _own.end() && std::ranges::find(own->second, address) != own->second.end();
}

double AttemptGate::FreeAt(double now, const Attempt& attempt) const {
  const double address = FreeAt(now, _addresses, attempt.address, _perAddress);
  return IsOwn(attempt.address, attempt.account)
             ? address
             : std::max(address, FreeAt(now, _accounts, attempt.account, _perAccount));
}

double AttemptGate::FreeAt(double now, const std::map<std::string, Tally>& tallies, const std::string& key,
                           const AttemptLimit& limit) {
  const auto found = tallies.find(key);
  if (found == tallies.end()) return 0;
  const Tally& tally = found->second;
  if (now - tally.last > limit.forgetAfter || tally.attempts < limit.free) return 0;
  // With 20 free and delays from 1 to 300 seconds, 20 counted attempts give 1 second, 23 give 8,
  // and 29 give 512, cut to 300. The exponent stops at 30, which bounds the power however high the
  // count.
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

void AttemptGate::TakeBack(std::map<std::string, Tally>& tallies, const std::string& key) {
  const auto found = tallies.find(key);
  // Only the count goes down: if others remain, their delay still runs from the latest attempt,
  // even when that is the one taken back.
  if (found != tallies.end() && --found->second.attempts <= 0) tallies.erase(found);
}

void AttemptGate::Wait(double now, ConnectionId connection, Waiter waiter) {
  ++_waitingAt[AtAddress(waiter.address)];
  ++_waitingAt[AtAccount(waiter.account)];
  Schedule(now, connection, _waiting.emplace(connection, std::move(waiter)).first->second);
}

void AttemptGate::Schedule(double now, ConnectionId connection, Waiter& waiter) {
  waiter.due = std::max(now, FreeAt(now, waiter));
  _due.emplace(waiter.due, connection);
}

void AttemptGate::Go(double now, ConnectionId connection, Waiter waiter) {
  // Taken out first, since _underWay keeps only the address and the account, and the attempt may
  // erase its own entry by settling while it runs.
  const std::function<void()> attempt = std::move(waiter.attempt);
  const Attempt& underWay = _underWay[connection] = std::move(waiter);
  Add(now, _addresses, underWay.address, _perAddress);
  Add(now, _accounts, underWay.account, _perAccount);
  // It may settle at once, or slow the address or the account of the others.
  attempt();
}

AttemptGate::Waiter AttemptGate::Unwait(std::map<ConnectionId, Waiter>::iterator waiter) {
  for (const std::string& key : {AtAddress(waiter->second.address), AtAccount(waiter->second.account)}) {
    // A key at zero has to go, because Admit asks whether the key exists and not what it counts.
    if (--_waitingAt[key] == 0) _waitingAt.erase(key);
  }
  Waiter taken = std::move(waiter->second);
  _waiting.erase(waiter);
  return taken;
}

std::pair<int, double> AttemptGate::Rank(double now, const Waiter& waiter) const {
  // The attempts of its address that others wait with, besides the counted ones.
  int attempts = _waitingAt.at(AtAddress(waiter.address)) - 1;
  // An address without a recent tally counts as quiet for ever, and so goes first among equals.
  // One with 2 counted attempts and 3 waiting ranks at 2 + 3 - 1 = 4, behind one with a single
  // waiter and none counted, at 0.
  double quietSince = -std::numeric_limits<double>::infinity();
  const auto tally = _addresses.find(waiter.address);
  if (tally != _addresses.end() && now - tally->second.last <= _perAddress.forgetAfter) {
    attempts += tally->second.attempts;
    quietSince = tally->second.last;
  }
  return {attempts, quietSince};
}

}  // namespace morvane
