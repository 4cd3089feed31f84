#include "load/delay_relay.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvane::load {
namespace {

using namespace std::chrono_literals;

TEST(DelayRelay, FindsAndReplacesTheOneHostOfAConnectionString) {
  const struct {
    const char *given, *host;
    uint16_t port;
    const char* replaced;
  } cases[] = {
      {"mongodb://localhost:4000", "localhost", 4000, "mongodb://127.0.0.1:9"},
      {"mongodb://db.example.org/?tls=true", "db.example.org", 27017, "mongodb://127.0.0.1:9/?tls=true"},
      {"mongodb://user:p%40ss@db:27018/game?w=majority", "db", 27018,
       "mongodb://user:p%40ss@127.0.0.1:9/game?w=majority"},
      {"mongodb://[::1]:4001", "::1", 4001, "mongodb://127.0.0.1:9"},
  };
  for (const auto& row : cases) {
    const DatabaseAddress address = DatabaseAddress::Of(row.given);
    EXPECT_EQ(address.host, row.host) << row.given;
    EXPECT_EQ(address.port, row.port) << row.given;
    EXPECT_EQ(DatabaseAddress::Replaced(row.given, "127.0.0.1", 9), row.replaced);
  }
  for (const char* refused : {"mongodb+srv://cluster.example.org", "mongodb://a:1,b:2/", "mongodb:///x",
                              "mongodb://host:port", "mongodb://host:70000", "localhost:4000"}) {
    EXPECT_THROW(DatabaseAddress::Of(refused), std::invalid_argument) << refused;
  }
}

int Listen(uint16_t& port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::listen(listener, 4), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return listener;
}

int Connect(uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return socket;
}

std::string ReadExactly(int socket, size_t size) {
  std::string text(size, '\0');
  for (size_t read = 0; read < size;) {
    const ssize_t got = ::recv(socket, text.data() + read, size - read, 0);
    if (got <= 0) return text.substr(0, read);
    read += static_cast<size_t>(got);
  }
  return text;
}

TEST(DelayRelay, CarriesEachConnectionsBytesBothWaysInOrder) {
  uint16_t port = 0;
  const int listener = Listen(port);
  const DelayRelay relay({"127.0.0.1", port}, 2ms);
  const int first = Connect(relay.Port()), second = Connect(relay.Port());
  const int firstFar = ::accept(listener, nullptr, nullptr), secondFar = ::accept(listener, nullptr, nullptr);

  // More than one read's worth, sent in pieces.
  std::string large(200'000, 'x');
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 23);
  for (size_t at = 0; at < large.size(); at += 50'000) ::send(first, large.data() + at, 50'000, 0);
  ::send(second, "to", 2, 0);
  ::send(firstFar, "back", 4, 0);
  EXPECT_EQ(ReadExactly(firstFar, large.size()), large);
  EXPECT_EQ(ReadExactly(secondFar, 2), "to");
  EXPECT_EQ(ReadExactly(first, 4), "back");

  // A side that closes closes the other.
  ::close(secondFar);
  EXPECT_EQ(ReadExactly(second, 1), "");
  for (const int socket : {first, second, firstFar, listener}) ::close(socket);
}

// A held relay is a database that has stopped answering: what either side sends meanwhile arrives, in order, only once
// the hold is over, and on connections made during it too.
TEST(DelayRelay, PassesNothingOnWhileHeld) {
  uint16_t port = 0;
  const int listener = Listen(port);
  DelayRelay relay({"127.0.0.1", port}, 0ms);
  const int near = Connect(relay.Port());
  const int far = ::accept(listener, nullptr, nullptr);
  constexpr auto kHold = 300ms;

  const auto start = std::chrono::steady_clock::now();
  relay.Hold(kHold);
  ::send(near, "ask", 3, 0);
  ::send(near, "more", 4, 0);
  const int late = Connect(relay.Port());
  const int lateFar = ::accept(listener, nullptr, nullptr);
  ::send(lateFar, "hello", 5, 0);
  EXPECT_EQ(ReadExactly(far, 7), "askmore");
  EXPECT_EQ(ReadExactly(late, 5), "hello");
  EXPECT_GE(std::chrono::steady_clock::now() - start, kHold);

  // And then as before.
  ::send(far, "answer", 6, 0);
  EXPECT_EQ(ReadExactly(near, 6), "answer");
  for (const int socket : {near, far, late, lateFar, listener}) ::close(socket);
}

}  // namespace
}  // namespace morvane::load
