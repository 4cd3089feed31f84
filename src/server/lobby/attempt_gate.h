// Slows those who keep guessing: logins, registrations and the administrator's login, by address and by account.
#pragma once

#include <functional>
#include <map>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/ids.h"

namespace morvane {

// How many counted attempts one address or one account has before each further one waits, and how long.
struct AttemptLimit {
  int free = 5;
  // The wait after the first attempt beyond `free`; it doubles with each further one, up to `longestDelay`.
  double firstDelay = 1;
  double longestDelay = 300;
  // A key whose last counted attempt is this old starts again from nothing.
  double forgetAfter = 900;
};

// An account is the login name tried, whether it exists or not; the administrator is one account. The waits of an
// account stay below the time a connection has to log in, so that guessers cannot keep its owner out.
struct AttemptLimits {
  AttemptLimit loginPerAddress{20, 1, 300, 900}, loginPerAccount{5, 1, 8, 900};
  // Every registration that gets as far as the database counts, a successful one too.
  AttemptLimit registrationPerAddress{3, 5, 600, 3600}, registrationPerAccount{3, 1, 8, 900};
  AttemptLimit adminPerAddress{3, 1, 300, 900}, adminPerAccount{10, 1, 8, 900};
};

// What the gates slowed in a minute, in all and by address, so that a flood makes one line a minute however many
// addresses it comes from.
class RefusalLog {
 public:
  void Note(double now, const std::string& address, const std::string& what);
  // Writes the minute's line once it has passed.
  void Flush(double now);

 private:
  double _start = 0;
  std::map<std::string, int> _counts;
  // A crowd brings thousands of addresses, each noted many times a second.
  std::unordered_map<std::string, int> _byAddress;
};

// An attempt counts against its address and its account from the moment it is let through, so that what arrives
// together cannot pass together; how it ends may take that back. One waits while its address or its account is being
// slowed. A connection has at most one attempt waiting or under way at a gate; what it sends meanwhile is dropped,
// since an honest client waits for its answer.
//
// A crowd of addresses must not be able to keep an account's owner out. The addresses that have proved an account's
// password are its own, and wait only for their own count, never for the account's. Of the others that wait for an
// account, the one from the address that has the fewest attempts counted and waiting goes first, and among equals the
// one whose address has been quiet the longest; an attempt that waits and is closed counts against its address.
class AttemptGate {
 public:
  // How an attempt that was let through ended.
  enum class Outcome {
    // A failed login, or a refused registration that reached the database: it counts, and is logged.
    Failed,
    // A registration that was made: it counts.
    Counted,
    // The right password: it counts against neither, and its address becomes one of the account's own.
    Proved,
    // It ended before it could guess anything, such as a registration refused before the database was asked.
    Uncounted,
  };

  AttemptGate(std::string kind, AttemptLimit perAddress, AttemptLimit perAccount, RefusalLog& log);

  // True, and noted, when the connection has an attempt waiting or under way already, so that what else it sends is
  // dropped; cheaper than making the attempt that Admit would drop.
  bool Drops(double now, ConnectionId connection, const std::string& address);
  // Runs `attempt` now, or later from Pump, once both its address and its account may try again.
  void Admit(double now, ConnectionId connection, const std::string& address, const std::string& account,
             std::function<void()> attempt);
  // Says how the connection's attempt that was let through ended; it may then send another.
  void Settle(double now, ConnectionId connection, Outcome outcome);
  // Runs the waiting attempts whose time has come, and forgets what is old.
  void Pump(double now);
  // An attempt of the connection that was still waiting counts against its address.
  void Forget(double now, ConnectionId connection);

  size_t Waiting() const { return _waiting.size(); }

 private:
  struct Tally {
    int attempts = 0;
    double last = 0;
  };
  struct Attempt {
    std::string address, account;
  };
  struct Waiter : Attempt {
    double arrival = 0;
    // When it may go at the earliest, as last reckoned.
    double due = 0;
    std::function<void()> attempt;
  };
  using Due = std::pair<double, ConnectionId>;

  bool IsOwn(const std::string& address, const std::string& account) const;
  double FreeAt(double now, const Attempt& attempt) const;
  static double FreeAt(double now, const std::map<std::string, Tally>& tallies, const std::string& key,
                       const AttemptLimit& limit);
  static void Add(double now, std::map<std::string, Tally>& tallies, const std::string& key, const AttemptLimit& limit);
  static void TakeBack(std::map<std::string, Tally>& tallies, const std::string& key);
  void Wait(double now, ConnectionId connection, Waiter waiter);
  void Schedule(double now, ConnectionId connection, Waiter& waiter);
  void Go(double now, ConnectionId connection, Waiter waiter);
  Waiter Unwait(std::map<ConnectionId, Waiter>::iterator waiter);
  // Lower is sooner.
  std::pair<int, double> Rank(double now, const Waiter& waiter) const;

  std::string _kind;
  // What the log counts.
  std::string _dropped, _heldBack, _refused;
  AttemptLimit _perAddress, _perAccount;
  RefusalLog& _log;
  std::map<std::string, Tally> _addresses, _accounts;
  // The addresses that last proved each account's password, the latest last.
  std::map<std::string, std::vector<std::string>> _own;
  std::map<ConnectionId, Waiter> _waiting;
  std::map<ConnectionId, Attempt> _underWay;
  // The waiters by when they may go at the earliest; an entry whose waiter has gone or been put later is skipped.
  std::priority_queue<Due, std::vector<Due>, std::greater<>> _due;
  // How many wait at each address ("a:") and at each account for the account's turn ("u:").
  std::map<std::string, int> _waitingAt;
  double _nextCleaning = 0;
};

}  // namespace morvane
