// A database farther away than the one at hand: a relay on loopback that holds what passes each way for a while.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace morvane::load {

// The host and port of a MongoDB connection string that names one host, and the same string with those replaced.
struct DatabaseAddress {
  std::string host;
  uint16_t port = 0;

  // Throws std::invalid_argument for a string that names no host, several, or one found through DNS.
  static DatabaseAddress Of(const std::string& connectionString);
  static std::string Replaced(const std::string& connectionString, const std::string& host, uint16_t port);
};

class DelayRelay {
 public:
  // Listens on 127.0.0.1 at once; each connection to it opens one to the target, and each direction's bytes are sent on
  // `delay` after they arrived.
  DelayRelay(DatabaseAddress target, std::chrono::milliseconds delay);
  DelayRelay(const DelayRelay&) = delete;
  ~DelayRelay();

  uint16_t Port() const { return _port; }
  // Passes nothing on either way for this long, as a database that has stopped answering; what arrives meanwhile
  // goes on once the time is up.
  void Hold(std::chrono::milliseconds period);

 private:
  void Run(const std::stop_token& stop) const;

  DatabaseAddress _target;
  std::chrono::milliseconds _delay;
  std::atomic<std::chrono::steady_clock::rep> _heldUntil{0};
  int _listener = -1;
  uint16_t _port = 0;
  std::jthread _thread;
};

}  // namespace morvane::load
