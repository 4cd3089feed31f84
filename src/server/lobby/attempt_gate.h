// Slows those who keep guessing: logins, registrations and the administrator's login, by address and by account.
#pragma once

#include <functional>
#include <map>
#include <string>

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
  std::map<std::string, int> _counts, _byAddress;
};

// An attempt waits while its address or its account is being slowed. A connection has at most one attempt waiting at
// a gate; what it sends meanwhile is dropped, since an honest client waits for its answer.
class AttemptGate {
 public:
  AttemptGate(std::string kind, AttemptLimit perAddress, AttemptLimit perAccount, RefusalLog& log);

  // Runs `attempt` now, or later from Pump, once both its address and its account may try again.
  void Admit(double now, ConnectionId connection, const std::string& address, const std::string& account,
             std::function<void()> attempt);
  // Counts an attempt that was made: a failed login, a registration that reached the database.
  void Count(double now, const std::string& address, const std::string& account, bool refused = true);
  // A successful login frees its account, though not its address.
  void Forgive(const std::string& account);
  // Runs the waiting attempts whose time has come, and forgets what is old.
  void Pump(double now);
  void Forget(ConnectionId connection);

  size_t Waiting() const { return _waiting.size(); }

 private:
  struct Tally {
    int attempts = 0;
    double last = 0;
  };
  struct Waiter {
    std::string address, account;
    std::function<void()> attempt;
  };
  using Turn = std::pair<double, ConnectionId>;

  double FreeAt(double now, const std::string& address, const std::string& account);
  static double FreeAt(double now, std::map<std::string, Tally>& tallies, const std::string& key,
                       const AttemptLimit& limit);
  static void Add(double now, std::map<std::string, Tally>& tallies, const std::string& key, const AttemptLimit& limit);

  std::string _kind;
  AttemptLimit _perAddress, _perAccount;
  RefusalLog& _log;
  std::map<std::string, Tally> _addresses, _accounts;
  // In the order of arrival.
  std::map<Turn, Waiter> _waiting;
  std::map<ConnectionId, double> _arrivals;
  std::map<std::string, int> _waitingAt;
  double _nextCleaning = 0;
};

}  // namespace morvane
