/*
 * Relays TCP connections between a loopback port and one database host, holding back what passes
 * either way for a fixed delay. The constructor opens the listener and starts the thread of Run,
 * which accepts, reads and forwards. What one side receives is queued for the other with the time
 * it falls due, and SendDue empties the queues in order. Hold reaches that thread through the
 * atomic _heldUntil alone. DatabaseAddress reads the target out of a connection string and can put
 * another host and port in its place.
 */
#include "load/delay_relay.h"

#include <array>
#include <deque>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvane::load {
namespace {

using namespace std::chrono;

constexpr char kScheme[] = "mongodb://";
constexpr uint16_t kDefaultPort = 27017;
constexpr size_t kReadSize = 64 * 1024;
// How often the relay looks again at a side that could not take all that was due.
constexpr auto kRetry = 1ms;

// Where the hosts of a connection string begin and end.
std::pair<size_t, size_t> HostsOf(const std::string& connectionString) {
  if (!connectionString.starts_with(kScheme)) {
    throw std::invalid_argument("A delayed database needs a mongodb:// connection string that names its host");
  }
  const size_t authority = std::size(kScheme) - 1;
  // The search starts behind the scheme, whose own slashes would match. With neither character
  // present, npos is larger than the size, so the string's end is taken.
  const size_t end = std::min(connectionString.find_first_of("/?", authority), connectionString.size());
  // The last '@' before the end closes the user part. Behind the scheme, "u:p@db:27018/x" leaves
  // "db:27018"; an '@' among the options lies past the end and is not seen.
  const size_t user = connectionString.rfind('@', end);
  const size_t begin = user == std::string::npos || user < authority ? authority : user + 1;
  return {begin, end};
}

struct Chunk {
  steady_clock::time_point due;
  std::vector<char> bytes;
  // Counts the leading bytes already passed on, so that a chunk taken in part goes on where it
  // stopped.
  size_t sent = 0;
};

// One side's socket and what waits to be sent to it.
struct Side {
  int socket = -1;
  std::deque<Chunk> held;
};

struct Connection {
  // Side 0 is the client that was accepted and side 1 the database; what is read from one is
  // queued on the other.
  std::array<Side, 2> sides;
  // Marked first and removed at the end of the round, since later events of the same batch may
  // still point here.
  bool closed = false;
};

int Connect(const DatabaseAddress& target) {
  addrinfo hints{.ai_flags = 0, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(target.host.c_str(), std::to_string(target.port).c_str(), &hints, &found) != 0) return -1;
  int socket = -1;
  for (const addrinfo* each = found; each && socket < 0; each = each->ai_next) {
    socket = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
    // The socket still blocks here, so the outcome is known at once. A failed one is reset to -1,
    // which lets the loop try the next address and makes -1 the result when none answers.
    if (socket >= 0 && ::connect(socket, each->ai_addr, each->ai_addrlen) != 0) ::close(std::exchange(socket, -1));
  }
  freeaddrinfo(found);
  return socket;
}

// Without Nagle's wait, so that the relay adds its delay and no other.
void Prepare(int socket) {
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
}

// False when the side has closed.
bool SendDue(Side& side, steady_clock::time_point now, steady_clock::time_point heldUntil) {
  // The delay is the same for all chunks, so they fall due in the order they came and the front
  // one is enough to look at. A hold keeps back even those already due.
  while (!side.held.empty() && std::max(side.held.front().due, heldUntil) <= now) {
    Chunk& chunk = side.held.front();
    // Without MSG_NOSIGNAL, sending to a side that has closed would raise SIGPIPE, which by
    // default ends the program.
    const ssize_t sent =
        ::send(side.socket, chunk.bytes.data() + chunk.sent, chunk.bytes.size() - chunk.sent, MSG_NOSIGNAL);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    chunk.sent += static_cast<size_t>(sent);
    // The socket took only a part, so the rest stays at the front and the order of the bytes is
    // kept.
    if (chunk.sent < chunk.bytes.size()) return true;
    side.held.pop_front();
  }
  return true;
}

}  // namespace

DatabaseAddress DatabaseAddress::Of(const std::string& connectionString) {
  const auto [begin, end] = HostsOf(connectionString);
  const std::string hosts = connectionString.substr(begin, end - begin);
  if (hosts.empty() || hosts.find(',') != std::string::npos) {
    throw std::invalid_argument("A delayed database must be named by one host");
  }
  // A literal IPv6 address stands in brackets, and its port after them.
  const size_t bracket = hosts.rfind(']'), colon = hosts.rfind(':');
  // In "[::1]" the last colon stands before the bracket and belongs to the address; in
  // "[::1]:27018" it stands after it and starts the port.
  const bool hasPort = colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
  std::string host = hosts.substr(0, hasPort ? colon : hosts.size());
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  int port = kDefaultPort;
  if (hasPort) {
    try {
      // Text without a number and a number too large for an int both throw kinds of logic_error,
      // and the 0 set for them fails the range check below.
      port = std::stoi(hosts.substr(colon + 1));
    } catch (const std::logic_error&) {
      port = 0;
    }
  }
  if (port <= 0 || port > UINT16_MAX) throw std::invalid_argument("The connection string's port is not a port");
  return {host, static_cast<uint16_t>(port)};
}

std::string DatabaseAddress::Replaced(const std::string& connectionString, const std::string& host, uint16_t port) {
  const auto [begin, end] = HostsOf(connectionString);
  // What stands before and after the host is kept, so the user and the options still reach the
  // database.
  return fmt::format("{}{}:{}{}", connectionString.substr(0, begin), host, port, connectionString.substr(end));
}

DelayRelay::DelayRelay(DatabaseAddress target, milliseconds delay)
    : _target(std::move(target)), _delay(delay), _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 lets the system choose a free one, which getsockname then reads back for _port.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  if (_listener < 0 || ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(_listener, SOMAXCONN) != 0 ||
      getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (_listener >= 0) ::close(_listener);
    throw std::runtime_error("The database's relay cannot listen");
  }
  _port = ntohs(address.sin_port);
  Prepare(_listener);
  // Started last, because Run uses the listener and the other members as soon as it begins.
  _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void DelayRelay::Hold(milliseconds period) {
  // Kept as a count of clock ticks, from which Run makes a time point again. A new hold replaces
  // the earlier one, even when it ends sooner.
  _heldUntil = duration_cast<steady_clock::duration>(steady_clock::now().time_since_epoch() + period).count();
}

DelayRelay::~DelayRelay() {
  _thread.request_stop();
  // Run uses the listener until it returns, so the thread must end before the socket is closed.
  _thread.join();
  ::close(_listener);
}

void DelayRelay::Run(const std::stop_token& stop) const {
  const int epoll = epoll_create1(EPOLL_CLOEXEC);
  // The null pointer marks the listener's events, as no connection has that address.
  epoll_event listening{.events = EPOLLIN, .data = {.ptr = nullptr}};
  epoll_ctl(epoll, EPOLL_CTL_ADD, _listener, &listening);
  // A list, because epoll is given the connections' addresses, which must not change while others
  // are added or removed.
  std::list<Connection> connections;
  std::array<epoll_event, 64> events{};
  std::vector<char> buffer(kReadSize);

  const auto close = [&](Connection& connection) {
    for (Side& side : connection.sides) {
      if (side.socket >= 0) ::close(std::exchange(side.socket, -1));
    }
    connection.closed = true;
  };

  while (!stop.stop_requested()) {
    // Until the next chunk falls due, or a while to see whether to stop.
    const steady_clock::time_point heldUntil{steady_clock::duration(_heldUntil.load())};
    auto wake = steady_clock::now() + 10ms;
    for (const Connection& connection : connections) {
      for (const Side& side : connection.sides) {
        if (side.held.empty()) continue;
        // A chunk that is overdue because its socket is full would otherwise wake the loop at
        // once, over and over; nothing here tells when the socket can take more, so it is tried
        // again after 1 ms.
        wake = std::min(wake, std::max({side.held.front().due, heldUntil, steady_clock::now() + kRetry}));
      }
    }
    // A time that has already passed becomes zero, since a negative timeout is an error.
    const auto wait = duration_cast<nanoseconds>(std::max(wake - steady_clock::now(), steady_clock::duration{}));
    const timespec timeout{.tv_sec = wait.count() / 1'000'000'000, .tv_nsec = wait.count() % 1'000'000'000};
    const int ready = epoll_pwait2(epoll, events.data(), static_cast<int>(events.size()), &timeout, nullptr);

    for (int i = 0; i < ready; ++i) {
      if (events[i].data.ptr == nullptr) {
        // The listener does not block, so this takes all waiting clients and ends when accept4
        // finds none.
        for (int accepted; (accepted = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
          const int upstream = Connect(_target);
          if (upstream < 0) {
            ::close(accepted);
            continue;
          }
          Connection& connection = connections.emplace_back();
          connection.sides = {Side{.socket = accepted}, Side{.socket = upstream}};
          for (size_t side = 0; side < 2; ++side) {
            Prepare(connection.sides[side].socket);
            // The low bit says which side; a Connection is aligned well beyond it.
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP,
                              .data = {.u64 = reinterpret_cast<uintptr_t>(&connection) | side}};
            epoll_ctl(epoll, EPOLL_CTL_ADD, connection.sides[side].socket, &event);
          }
        }
        continue;
      }
      const size_t side = events[i].data.u64 & 1;
      auto& connection = *reinterpret_cast<Connection*>(events[i].data.u64 & ~uint64_t{1});
      // An earlier event of this batch, perhaps from the other side, may have closed it.
      if (connection.closed) continue;
      const auto arrived = steady_clock::now();
      ssize_t size = 0;
      while ((size = ::recv(connection.sides[side].socket, buffer.data(), buffer.size(), 0)) > 0) {
        // The bytes are copied, as the buffer is used again for the next read.
        connection.sides[1 - side].held.push_back(
            {.due = arrived + _delay, .bytes = {buffer.begin(), buffer.begin() + size}});
      }
      // Zero means that this side has finished sending; errno says something only after a negative
      // size. Having nothing more to read for now is the one case that keeps the connection.
      if (size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) close(connection);
    }

    const auto now = steady_clock::now();
    for (Connection& connection : connections) {
      for (Side& side : connection.sides) {
        if (!connection.closed && !SendDue(side, now, heldUntil)) close(connection);
      }
    }
    // Removed only now, when the batch's events, which hold pointers to the connections, have all
    // been handled.
    connections.remove_if([](const Connection& connection) { return connection.closed; });
  }
  for (Connection& connection : connections) close(connection);
  ::close(epoll);
}

}  // namespace morvane::load
