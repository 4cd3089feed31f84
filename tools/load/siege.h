// The siege scenario's two sides besides the players: attackers, and honest logins that time the server's answers.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "database/database_settings.h"
#include "load/child_process.h"

namespace morvane::load {

// Sockets that hold on without logging in, trickle a frame a byte a second, stop half-way through one, guess the
// password of an honest login's account once a connection, or send many registrations at once, each from a loopback
// address of its own, and come back soon after the server closes or refuses them or answers their guess; and sockets
// to the market's web service that send a request's head a byte every 3 s, or whole requests one after another as
// fast as they are answered. Runs until the process is asked to quit.
void Attack(uint16_t port, uint16_t marketPort, int attackers, int firstAttacker, int players);

// Of so many attackers, those that register accounts, each from an address of its own.
int RegistrarAddresses(int attackers);
// The most accounts that the server's limits let one address make in so many seconds.
int MostRegistrationsPerAddress(double seconds);
// In the database of a server that has stopped.
size_t StoredAccounts(const DatabaseSettings& database);

// Processes that run Attack, since one may only open so many files, with the attackers shared among them.
class Siege {
 public:
  Siege(uint16_t port, uint16_t marketPort, int attackers, int players);

 private:
  std::vector<std::unique_ptr<ChildProcess>> _attackers;
};

// For each login, a fresh connection once a second that logs in, is answered and closes.
class LoginProbes {
 public:
  struct Totals {
    std::vector<double> answerMs;
    int unanswered = 0, refused = 0;
  };

  LoginProbes(uint16_t port, std::vector<std::string> logins);

  // Since the last call.
  Totals Take();

 private:
  void Run(const std::stop_token& stop, uint16_t port, std::vector<std::string> logins);

  std::mutex _mutex;
  Totals _totals;
  std::jthread _thread;
};

// A request of the market's list once a second, as a player who looks at the market now and then, timed from its
// start to its answer.
class MarketProbes {
 public:
  struct Totals {
    std::vector<double> answerMs;
    int failed = 0;
  };

  explicit MarketProbes(uint16_t marketPort);

  // Since the last call.
  Totals Take();

 private:
  void Run(const std::stop_token& stop, uint16_t marketPort);

  std::mutex _mutex;
  Totals _totals;
  std::jthread _thread;
};

}  // namespace morvane::load
