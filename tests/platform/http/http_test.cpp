/*
 * Checks the HTTP server's limits over real loopback sockets, then percent encoding and
 * certificate checks through HttpClient. Each server is built with one limit set low and is probed
 * by RawConnection, which can send partial requests and choose its source address. Three outcomes
 * have to be told apart: an answer, a close without a word, which reads as empty text, and a
 * connection still open, which reads as nullopt.
 */
#include <chrono>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http/http_client.h"
#include "platform/http/http_server.h"
#include "support/test_certificate.h"

namespace morvane {
namespace {

using std::chrono::steady_clock;

const HttpRoutes kPing = {{"/ping", [](const HttpQuery&) { return HttpResponse{HttpStatus::kOk, "1"}; }}};

// A connection as a crowd would open it, from any address of the loopback.
class RawConnection {
 public:
  RawConnection(uint16_t port, const char* from = "127.0.0.1") : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
  }
  ~RawConnection() { close(_socket); }

  // The server may have closed already, and without MSG_NOSIGNAL such a send would end the test
  // program with SIGPIPE.
  void Write(std::string_view text) { send(_socket, text.data(), text.size(), MSG_NOSIGNAL); }

  // What arrives until the server closes the connection, or nothing when it is still open after the wait.
  std::optional<std::string> ReadToEnd(std::chrono::milliseconds wait) {
    std::string read;
    for (const auto until = steady_clock::now() + wait; steady_clock::now() < until;) {
      pollfd ready{.fd = _socket, .events = POLLIN};
      // Waiting in slices of 10 ms keeps the deadline checked even when nothing arrives.
      if (poll(&ready, 1, 10) <= 0) continue;
      char buffer[4096];
      const ssize_t got = recv(_socket, buffer, sizeof buffer, 0);
      // Both an orderly close, which gives 0, and a reset, which gives -1, count as the end.
      if (got <= 0) return read;
      read.append(buffer, static_cast<size_t>(got));
    }
    // Anything read so far is dropped, so a caller cannot take a partial answer for a whole one.
    return std::nullopt;
  }

 private:
  int _socket;
};

// The server closes the connection after its answer even though no header asks for it; ReadToEnd
// relies on that to return the answer before its wait runs out.
constexpr char kRequest[] = "GET /ping HTTP/1.1\r\nHost: a\r\n\r\n";
constexpr auto kLongWait = std::chrono::seconds(5);

// One that sends its head a byte at a time never waits long for the next, yet ends at its deadline all the same.
TEST(HttpTest, ARequestThatDoesNotArriveWholeInTimeIsClosedAndOthersAreAnsweredMeanwhile) {
  const HttpServer server({.requestSeconds = 0.5}, kPing);
  RawConnection slow(server.Port());
  slow.Write("GET /ping HTTP/1.1\r\n");
  const auto started = steady_clock::now();
  std::optional<std::string> ended;
  // At 20 ms a byte the loop could go on for about 4 s, well past the limit of 0.5 s, so a
  // deadline that each byte pushed back would leave the connection open and fail the assertion
  // below.
  for (int byte = 0; byte < 200 && !ended; ++byte) {
    slow.Write("X");
    ended = slow.ReadToEnd(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(ended) << "still open";
  EXPECT_EQ(*ended, "");
  EXPECT_LT(steady_clock::now() - started, std::chrono::seconds(3));

  RawConnection honest(server.Port());
  honest.Write(kRequest);
  EXPECT_TRUE(honest.ReadToEnd(kLongWait).value_or("").starts_with("HTTP/1.1 200 OK"));
}

// Beyond its bound an address's next connection is closed at once; other addresses are served as ever.
TEST(HttpTest, AnAddressHasABoundedNumberOfConnections) {
  const HttpServer server({.mostPerAddress = 2}, kPing);
  RawConnection first(server.Port()), second(server.Port());
  first.Write("GET /ping HTTP/1.1\r\n");
  RawConnection third(server.Port());
  third.Write(kRequest);
  EXPECT_EQ(third.ReadToEnd(kLongWait), "");

  RawConnection other(server.Port(), "127.0.0.2");
  other.Write(kRequest);
  EXPECT_TRUE(other.ReadToEnd(kLongWait).value_or("").starts_with("HTTP/1.1 200 OK"));
  // It has been silent until now, yet it held one of the two places, and it is still served.
  second.Write(kRequest);
  EXPECT_TRUE(second.ReadToEnd(kLongWait).value_or("").starts_with("HTTP/1.1 200 OK")) << "it counts those open";
}

// A crowd from many addresses that holds every place keeps nobody out: a newcomer takes the place of the one that
// has waited longest for its request.
TEST(HttpTest, AFullHouseMakesRoomByClosingTheStalestUnfinishedRequest) {
  const HttpServer server({.mostConnections = 3}, kPing);
  // Held by pointer, since RawConnection closes its socket when destroyed and the vector moves its
  // elements about as it grows.
  std::vector<std::unique_ptr<RawConnection>> crowd;
  for (const char* from : {"127.0.0.11", "127.0.0.12", "127.0.0.13"}) {
    crowd.push_back(std::make_unique<RawConnection>(server.Port(), from));
    // The head lacks its closing empty line, so the request stays unfinished and the connection
    // counts as waiting.
    crowd.back()->Write("GET /ping HTTP/1.1\r\n");
    // Each is taken in before the next comes.
    EXPECT_FALSE(crowd.back()->ReadToEnd(std::chrono::milliseconds(50)));
  }
  RawConnection honest(server.Port(), "127.0.0.2");
  honest.Write(kRequest);
  EXPECT_TRUE(honest.ReadToEnd(kLongWait).value_or("").starts_with("HTTP/1.1 200 OK"));
  EXPECT_EQ(crowd[0]->ReadToEnd(kLongWait), "");
  EXPECT_FALSE(crowd[1]->ReadToEnd(std::chrono::milliseconds(50))) << "one place was enough";
}

TEST(HttpTest, AnAddressBeyondItsRateIsToldSo) {
  // At 0.001 a second a new request is earned every 1000 s, so the burst of 3 is all that this
  // test can use: three answers, then two refusals.
  const HttpServer server({.perAddress = {.perSecond = 0.001, .burst = 3}, .tooOften = "\"slow down\""}, kPing);
  std::vector<std::string> answers;
  for (int asked = 0; asked < 5; ++asked) {
    RawConnection connection(server.Port());
    connection.Write(kRequest);
    const std::string answer = connection.ReadToEnd(kLongWait).value_or("");
    answers.push_back(answer.substr(0, answer.find("\r\n")));
    if (asked == 4) {
      EXPECT_TRUE(answer.ends_with("\r\n\r\n\"slow down\"")) << answer;
    }
  }
  std::vector<std::string> expected(3, "HTTP/1.1 200 OK");
  expected.insert(expected.end(), 2, "HTTP/1.1 429 Too Many Requests");
  EXPECT_EQ(answers, expected);
  // Another address has an allowance of its own and is answered although the first has used up its
  // share.
  RawConnection other(server.Port(), "127.0.0.2");
  other.Write(kRequest);
  EXPECT_TRUE(other.ReadToEnd(kLongWait).value_or("").starts_with("HTTP/1.1 200 OK"));
}

TEST(HttpTest, EncodesEveryByteButTheUnreservedOnes) {
  // A space becomes %20 and not a plus sign, the slash is escaped too, and é gives its two UTF-8
  // bytes.
  EXPECT_EQ(PercentEncode("aZ9-._~ &+/é"), "aZ9-._~%20%26%2B%2F%C3%A9");
}

TEST(HttpTest, OverTlsOnlyAVouchedForServerIsHeard) {
  const TemporaryFolder folder;
  const TestCertificate certificate(folder);
  const HttpServer server({.certificateFile = certificate.file, .keyFile = certificate.keyFile},
                          {{"/ping", [](const HttpQuery&) {
                              return HttpResponse{HttpStatus::kOk, "1"};
                            }}});
  HttpClient client;
  // The authority is given with each request. The accepted one goes first on the same client, so
  // the refusals after it show that its trust does not carry over.
  const auto get = [&](std::string_view origin, const std::string& authority) {
    return client.Send({fmt::format("{}:{}", origin, server.Port()), "/ping", authority}).get();
  };

  EXPECT_EQ(get("https://127.0.0.1", certificate.file).body, "1");
  EXPECT_EQ(get("https://127.0.0.1", "").status, HttpStatus::kNoAnswer);
  // The same server under another name: the certificate must match the host asked for, not merely
  // be vouched for.
  EXPECT_EQ(get("https://localhost", certificate.file).status, HttpStatus::kNoAnswer);
  EXPECT_EQ(get("http://127.0.0.1", "").status, HttpStatus::kNoAnswer);
  // A key file in place of the certificate is refused in the constructor, before anything is
  // served.
  EXPECT_THROW(HttpServer({.certificateFile = certificate.keyFile, .keyFile = certificate.keyFile}, {}),
               std::runtime_error);
}

}  // namespace
}  // namespace morvane
