#include "load/siege.h"

#include <chrono>
#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/process.h"
#include "database/mongo_db_data_context.h"
#include "database/repositories.h"
#include "load/roster.h"
#include "platform/core/content.h"
#include "platform/core/version.h"
#include "platform/http/http_client.h"
#include "platform/net/channel.h"
#include "platform/net/message_handlers.h"
#include "platform/net/tcp_transport.h"
#include "server/lobby/attempt_gate.h"
#include "shared/network/account_messages.h"

namespace morvane::load {
namespace {

using namespace std::chrono;

// Each socket from an address of its own, as a crowd of rented machines would: no limit for one address holds them.
constexpr int kAddressesPerByte = 250;
// Well within the files that one process may open.
constexpr int kMostAttackersPerProcess = 8000;
constexpr double kTrickleInterval = 1, kLongestReturn = 1.5;
// Registrations sent in one go, which only the server's limits hold back; as many as fit in what a connection may
// have unread before its login.
constexpr int kRegistrationsAtOnce = 50;
constexpr double kProbeInterval = 1, kLongestProbe = 10;
constexpr size_t kLongestAnswer = 64 * 1024;

double Now() { return duration<double>(steady_clock::now().time_since_epoch()).count(); }

// Idle, trickling and half-sent sockets fill the house; guessers crowd the honest logins' accounts, one guess a
// connection; registrars send many registrations in one go.
enum class Kind { Idle, Trickling, HalfFrame, Guessing, Registering, WebTrickling, WebFlooding, kCount };

constexpr double kWebTrickleInterval = 3;
constexpr char kMarketRequest[] = "GET /api/market/get-items?ignoreNickname=Bot0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr double kMarketProbeInterval = 1;

bool IsWeb(Kind kind) { return kind == Kind::WebTrickling || kind == Kind::WebFlooding; }

struct Attacker {
  int socket = -1;
  Kind kind = Kind::Idle;
  sockaddr_in from{};
  double next = 0;
  size_t sent = 0;
  int number = 0;
};

sockaddr_in Address(const std::string& text, uint16_t port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
  inet_pton(AF_INET, text.c_str(), &address.sin_addr);
  return address;
}

// A login of the longest lobby frame's size, so that it is neither refused as too long nor over soon.
Bytes LongLogin() {
  return Frame(FrameKind::Message,
               EncodeMessage(LoginMessage{std::string(300, 'x'), std::string(300, 'y'), std::string(ProgramVersion())}))
      .Data();
}

class Attackers {
 public:
  Attackers(uint16_t port, uint16_t marketPort, int attackers, int firstAttacker, int players)
      : _server(Address("127.0.0.1", port)),
        _market(Address("127.0.0.1", marketPort)),
        _players(std::max(players, 1)),
        _epoll(epoll_create1(EPOLL_CLOEXEC)) {
    std::uniform_real_distribution<double> arrival(0, 2);
    for (int i = firstAttacker; i < firstAttacker + attackers; ++i) {
      const std::string from = fmt::format("127.{}.{}.{}", 4 + i / (kAddressesPerByte * kAddressesPerByte),
                                           i / kAddressesPerByte % kAddressesPerByte, 1 + i % kAddressesPerByte);
      _attackers.push_back({.kind = static_cast<Kind>(i % static_cast<int>(Kind::kCount)),
                            .from = Address(from, 0),
                            .next = Now() + arrival(_random),
                            .number = i});
    }
  }
  ~Attackers() {
    for (Attacker& attacker : _attackers) Close(attacker);
    ::close(_epoll);
  }

  void Run() {
    std::array<epoll_event, 512> events{};
    std::array<uint8_t, 4096> ignored{};
    for (double nextRound = 0; !WasQuitSignalled();) {
      const int ready = epoll_wait(_epoll, events.data(), static_cast<int>(events.size()), 10);
      for (int i = 0; i < ready; ++i) {
        Attacker& attacker = _attackers[events[i].data.u32];
        ssize_t size = 0;
        bool answered = false;
        while ((size = ::recv(attacker.socket, ignored.data(), ignored.size(), 0)) > 0) answered = true;
        // A guesser has had its one guess answered, and a web request too.
        if (size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) ||
            (answered && (attacker.kind == Kind::Guessing || IsWeb(attacker.kind)))) {
          Return(attacker);
        }
      }
      if (const double now = Now(); now >= nextRound) {
        nextRound = now + 0.02;
        for (Attacker& attacker : _attackers) Act(attacker, now);
      }
    }
  }

 private:
  void Act(Attacker& attacker, double now) {
    if (now < attacker.next) return;
    if (attacker.socket < 0) return Open(attacker, now);
    switch (attacker.kind) {
      case Kind::Idle: attacker.next = INFINITY; return;
      case Kind::Trickling:
        Send(attacker, std::span(_longLogin).subspan(attacker.sent++ % _longLogin.size(), 1));
        attacker.next = now + kTrickleInterval;
        return;
      case Kind::HalfFrame:
        Send(attacker, std::span(_longLogin).first(_longLogin.size() / 2));
        attacker.next = INFINITY;
        return;
      case Kind::Guessing: {
        const LoginMessage guess{fmt::format("Bot{}L", _random() % _players), fmt::format("guess{}", _random()),
                                 std::string(ProgramVersion())};
        Send(attacker, Frame(FrameKind::Message, EncodeMessage(guess)).Data());
        attacker.next = INFINITY;
        return;
      }
      case Kind::Registering: {
        Bytes registrations;
        for (int i = 0; i < kRegistrationsAtOnce; ++i) {
          const std::string login = fmt::format("R{}x{}", attacker.number, _registrations++);
          const Bytes frame =
              Frame(FrameKind::Message,
                    EncodeMessage(AccountCreateMessage{login, "password", "password", login + "@example.org"}))
                  .Data();
          registrations.insert(registrations.end(), frame.begin(), frame.end());
        }
        Send(attacker, registrations);
        attacker.next = INFINITY;
        return;
      }
      case Kind::WebTrickling: {
        const std::string_view request = kMarketRequest;
        // The first line at once, then the rest of the head a byte at a time.
        const size_t line = request.find('\n') + 1;
        const std::string_view next = attacker.sent == 0
                                          ? request.substr(0, line)
                                          : request.substr(std::min(line + attacker.sent - 1, request.size() - 1), 1);
        Send(attacker, std::as_bytes(std::span(next.data(), next.size())));
        ++attacker.sent;
        attacker.next = now + kWebTrickleInterval;
        return;
      }
      case Kind::WebFlooding:
        Send(attacker, std::as_bytes(std::span(kMarketRequest, sizeof kMarketRequest - 1)));
        attacker.next = INFINITY;
        return;
      case Kind::kCount: return;
    }
  }

  void Open(Attacker& attacker, double now) {
    attacker.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(attacker.socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    const bool connecting =
        ::bind(attacker.socket, reinterpret_cast<const sockaddr*>(&attacker.from), sizeof attacker.from) == 0 &&
        (::connect(attacker.socket, reinterpret_cast<const sockaddr*>(IsWeb(attacker.kind) ? &_market : &_server),
                   sizeof _server) == 0 ||
         errno == EINPROGRESS);
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP,
                      .data = {.u32 = static_cast<uint32_t>(&attacker - &_attackers[0])}};
    if (!connecting || epoll_ctl(_epoll, EPOLL_CTL_ADD, attacker.socket, &event) != 0) return Return(attacker);
    attacker.sent = 0;
    attacker.next = now + 0.1;
  }

  static void Send(const Attacker& attacker, std::span<const uint8_t> bytes) {
    ::send(attacker.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  static void Send(const Attacker& attacker, std::span<const std::byte> bytes) {
    ::send(attacker.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  // Comes back a little later, as a determined attacker does; one that floods the web service at once.
  void Return(Attacker& attacker) {
    Close(attacker);
    attacker.next = attacker.kind == Kind::WebFlooding
                        ? Now()
                        : Now() + std::uniform_real_distribution<double>(kLongestReturn / 3, kLongestReturn)(_random);
  }

  void Close(Attacker& attacker) const {
    if (attacker.socket < 0) return;
    ::close(std::exchange(attacker.socket, -1));
  }

  sockaddr_in _server, _market;
  int _players;
  int _epoll;
  std::vector<Attacker> _attackers;
  Bytes _longLogin = LongLogin();
  std::minstd_rand _random{1};
  int _registrations = 0;
};

}  // namespace

void Attack(uint16_t port, uint16_t marketPort, int attackers, int firstAttacker, int players) {
  Attackers attack(port, marketPort, attackers, firstAttacker, players);
  attack.Run();
}

Siege::Siege(uint16_t port, uint16_t marketPort, int attackers, int players) {
  for (int first = 0; first < attackers; first += kMostAttackersPerProcess) {
    const int count = std::min(kMostAttackersPerProcess, attackers - first);
    _attackers.push_back(std::make_unique<ChildProcess>(
        "morvane-load",
        std::vector<std::string>{"--attack-port", std::to_string(port), "--attack-market-port",
                                 std::to_string(marketPort), "--attackers", std::to_string(count), "--first-attacker",
                                 std::to_string(first), "--players", std::to_string(players)}));
  }
}

int RegistrarAddresses(int attackers) {
  const int kinds = static_cast<int>(Kind::kCount);
  return attackers / kinds + (attackers % kinds > static_cast<int>(Kind::Registering) ? 1 : 0);
}

int MostRegistrationsPerAddress(double seconds) {
  const AttemptLimit limit = AttemptLimits{}.registrationPerAddress;
  int most = limit.free;
  for (double delay = limit.firstDelay, waited = delay; waited <= seconds; ++most) {
    delay = std::min(2 * delay, limit.longestDelay);
    waited += delay;
  }
  return most;
}

size_t StoredAccounts(const DatabaseSettings& database) {
  World world(Role::Server, std::make_shared<const Content>(FindContentFolder()));
  const World::Scope scope(world);
  world.Shared<DatabaseSettings>() = database;
  world.Create<MongoDbDataContext>();
  return AccountRepository::Query().Count();
}

LoginProbes::LoginProbes(uint16_t port, std::vector<std::string> logins)
    : _thread([=, this](const std::stop_token& stop) { Run(stop, port, logins); }) {}

LoginProbes::Totals LoginProbes::Take() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_totals, {});
}

void LoginProbes::Run(const std::stop_token& stop, uint16_t port, std::vector<std::string> logins) {
  struct Probe {
    std::string login, address;
    std::unique_ptr<Channel> channel;
    double due = 0, sentAt = 0;
  };
  const auto transport = MakeTcpTransport({}, IoPace::Free);
  std::vector<Probe> probes;
  const double start = Now();
  for (size_t i = 0; i < logins.size(); ++i) {
    probes.push_back({.login = logins[i],
                      .address = fmt::format("127.3.{}.{}", 1 + i / 250, 1 + i % 250),
                      .due = start + kProbeInterval * static_cast<double>(i) / static_cast<double>(logins.size())});
  }
  while (!stop.stop_requested()) {
    std::this_thread::sleep_for(1ms);
    transport->Poll();
    const double now = Now();
    for (Probe& probe : probes) {
      if (!probe.channel) {
        if (now < probe.due) continue;
        probe.due = std::max(probe.due + kProbeInterval, now);
        transport->localAddress = probe.address;
        probe.channel = std::make_unique<Channel>(transport->Connect("127.0.0.1", port), kLongestAnswer);
        probe.channel->Post(Frame(
            FrameKind::Message, EncodeMessage(LoginMessage{probe.login, kBotPassword, std::string(ProgramVersion())})));
        probe.sentAt = now;
      }
      std::optional<bool> success;
      try {
        probe.channel->Flush();
        probe.channel->Receive();
        while (auto frame = probe.channel->NextFrame()) {
          if (frame->Read<FrameKind>() != FrameKind::Message ||
              frame->Read<uint16_t>() != WireId(LoginResponseMessage::kMessageName)) {
            continue;
          }
          success = frame->Read<LoginResponseMessage>().isSuccess;
        }
      } catch (const WireError&) {
        success = false;
      }
      const bool lost = probe.channel->GetLink().State() == LinkState::Closed || now - probe.sentAt > kLongestProbe;
      if (!success && !lost) continue;
      const std::scoped_lock lock(_mutex);
      if (success) {
        _totals.answerMs.push_back((now - probe.sentAt) * 1000);
        _totals.refused += !*success;
      } else {
        ++_totals.unanswered;
      }
      probe.channel = nullptr;
    }
  }
}

MarketProbes::MarketProbes(uint16_t marketPort)
    : _thread([=, this](const std::stop_token& stop) { Run(stop, marketPort); }) {}

MarketProbes::Totals MarketProbes::Take() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_totals, {});
}

void MarketProbes::Run(const std::stop_token& stop, uint16_t marketPort) {
  HttpClient client;
  const HttpGet request{fmt::format("http://127.0.0.1:{}", marketPort), "/api/market/get-items?ignoreNickname=Bot0"};
  for (double due = Now(); !stop.stop_requested(); due += kMarketProbeInterval) {
    std::this_thread::sleep_for(duration<double>(std::max(0.0, due - Now())));
    const double sentAt = Now();
    const HttpResponse answer = client.Send(request).get();
    const std::scoped_lock lock(_mutex);
    if (answer.status == HttpStatus::kOk) {
      _totals.answerMs.push_back((Now() - sentAt) * 1000);
    } else {
      ++_totals.failed;
    }
  }
}

}  // namespace morvane::load
