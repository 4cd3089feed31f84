#include "platform/http/http_server.h"

#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <fmt/format.h>

#include "platform/core/log.h"

namespace morvane {
namespace {

using asio::ip::tcp;
using Error = std::error_code;
using TlsStream = asio::ssl::stream<tcp::socket>;

// A request line and headers beyond this are no honest request's.
constexpr size_t kLongestHead = 8 * 1024;
// Sockets are read and written without waiting on these; the handlers, which wait for the database, run on others.
constexpr int kSocketThreads = 2;
constexpr int kHandlerThreads = 4;
// The allowances of so many addresses are kept before those that have filled up again are forgotten.
constexpr size_t kAddressesBeforeSweep = 4096;

std::string_view ReasonOf(int status) {
  switch (status) {
    case HttpStatus::kOk: return "OK";
    case HttpStatus::kBadRequest: return "Bad Request";
    case HttpStatus::kNotFound: return "Not Found";
    case HttpStatus::kTooManyRequests: return "Too Many Requests";
    default: return "Internal Server Error";
  }
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// As a form writes it: %XX for a byte and + for a space. An escape that is not one stays as it is.
std::string Decode(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '+') {
      decoded += ' ';
    } else if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

HttpQuery ParseQuery(std::string_view text) {
  HttpQuery query;
  while (!text.empty()) {
    const size_t end = std::min(text.find('&'), text.size());
    const std::string_view pair = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (pair.empty()) continue;
    const size_t equals = std::min(pair.find('='), pair.size());
    query.emplace(Decode(pair.substr(0, equals)), Decode(pair.substr(std::min(equals + 1, pair.size()))));
  }
  return query;
}

struct Request {
  std::string method, path;
  HttpQuery query;
};

// From "GET /path?query HTTP/1.1", the head's first line.
std::optional<Request> ParseRequestLine(std::string_view head) {
  const std::string_view line = head.substr(0, head.find("\r\n"));
  const size_t method = line.find(' '), target = line.rfind(' ');
  if (method == line.npos || target == method || !line.substr(target + 1).starts_with("HTTP/1.")) return std::nullopt;
  const std::string_view whole = line.substr(method + 1, target - method - 1);
  const size_t question = std::min(whole.find('?'), whole.size());
  if (!whole.starts_with('/')) return std::nullopt;
  Request request{std::string(line.substr(0, method)), Decode(whole.substr(0, question)), {}};
  if (question < whole.size()) request.query = ParseQuery(whole.substr(question + 1));
  return request;
}

std::string Encode(const HttpResponse& answer) {
  std::string text = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", answer.status,
                                 ReasonOf(answer.status), answer.body.size());
  if (!answer.body.empty()) text += "Content-Type: application/json\r\n";
  return text + "\r\n" + answer.body;
}

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A connection whose request has not arrived whole, which a newcomer may take the place of when the house is full.
struct Arriving {
  virtual ~Arriving() = default;
  virtual void Evict() = 0;
  // Among the others, while it is one; the listener's mutex guards it.
  std::optional<std::list<std::weak_ptr<Arriving>>::iterator> place;
};

}  // namespace

// What the listener and the exchanges that it took share. It outlives them: the exchanges that are left when it
// ends are freed with its sockets' context, which it frees last.
struct HttpServer::Listener {
  Listener(const HttpEndpoint& endpoint, HttpRoutes routes) : endpoint(endpoint), routes(std::move(routes)) {}

  // Counts one more connection from the address, unless its bound is reached. When all the places are taken, the
  // newcomer takes that of the connection that has waited longest for its request to arrive whole, so that a crowd
  // that holds the house keeps nobody out.
  bool Enter(const std::string& address) {
    // Let go after the lock, since the exchange may end with it.
    std::shared_ptr<Arriving> evicted;
    const std::scoped_lock lock(mutex);
    size_t& fromAddress = byAddress[address];
    const auto refuse = [&] {
      if (fromAddress == 0) byAddress.erase(address);
      return false;
    };
    if (fromAddress >= endpoint.mostPerAddress) return refuse();
    while (connections - evicting >= endpoint.mostConnections && !arriving.empty() && !evicted) {
      evicted = arriving.front().lock();
      arriving.pop_front();
      if (evicted) {
        evicted->place.reset();
        ++evicting;
        evicted->Evict();
      }
    }
    if (connections - evicting >= endpoint.mostConnections) return refuse();
    ++fromAddress;
    ++connections;
    return true;
  }

  void Arrive(const std::shared_ptr<Arriving>& exchange) {
    const std::scoped_lock lock(mutex);
    exchange->place = arriving.insert(arriving.end(), exchange);
  }

  // Its request has arrived whole.
  void Arrived(Arriving& exchange) {
    const std::scoped_lock lock(mutex);
    if (exchange.place) arriving.erase(*std::exchange(exchange.place, std::nullopt));
  }

  void Leave(const std::string& address, Arriving& exchange, bool wasEvicted) {
    const std::scoped_lock lock(mutex);
    if (exchange.place) arriving.erase(*std::exchange(exchange.place, std::nullopt));
    if (--byAddress[address] == 0) byAddress.erase(address);
    --connections;
    evicting -= wasEvicted;
  }

  bool Admits(const std::string& address) {
    const std::scoped_lock lock(mutex);
    const double now = SecondsNow();
    if (allowances.size() >= kAddressesBeforeSweep) {
      std::erase_if(allowances, [&](const auto& entry) { return entry.second.IsFull(now, endpoint.perAddress); });
    }
    return allowances[address].TrySpend(now, endpoint.perAddress);
  }

  const HttpEndpoint endpoint;
  const HttpRoutes routes;
  std::mutex mutex;
  std::unordered_map<std::string, size_t> byAddress;
  // Of the connections, those told to make room that have not yet ended.
  size_t connections = 0, evicting = 0;
  // In the order they came.
  std::list<std::weak_ptr<Arriving>> arriving;
  std::unordered_map<std::string, Allowance> allowances;

  asio::io_context io{kSocketThreads};
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor{io};
  asio::thread_pool handlers{kHandlerThreads};
  std::vector<std::thread> threads;
};

namespace {

// One connection: its request, and the answer, which closes it.
template <class Stream>
class Exchange : public Arriving, public std::enable_shared_from_this<Exchange<Stream>> {
 public:
  Exchange(HttpServer::Listener& listener, Stream stream, std::string address)
      : _listener(&listener),
        _stream(std::move(stream)),
        _deadline(_stream.get_executor()),
        _address(std::move(address)) {}
  ~Exchange() override { _listener->Leave(_address, *this, _evicted); }

  void Start() {
    _listener->Arrive(this->shared_from_this());
    Limit();
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      _stream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](const Error& error) {
        error ? self->End() : self->ReadHead();
      });
    } else {
      ReadHead();
    }
  }

 private:
  // Closes the connection unless what is under way ends within the limit.
  void Limit() {
    _deadline.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(_listener->endpoint.requestSeconds)));
    _deadline.async_wait([self = this->shared_from_this()](const Error& error) {
      Error ignored;
      if (!error) self->_stream.lowest_layer().close(ignored);
    });
  }

  void ReadHead() {
    asio::async_read_until(
        _stream, asio::dynamic_buffer(_head, kLongestHead), "\r\n\r\n",
        [self = this->shared_from_this()](const Error& error, size_t) { error ? self->End() : self->Route(); });
  }

  void Evict() override {
    asio::post(_stream.get_executor(), [self = this->shared_from_this()] {
      self->_evicted = true;
      self->End();
    });
  }

  void Route() {
    _listener->Arrived(*this);
    _deadline.cancel();
    const std::optional<Request> request = ParseRequestLine(_head);
    if (!request) return Respond({HttpStatus::kBadRequest});
    const auto route = _listener->routes.find(request->path);
    if (request->method != "GET" || route == _listener->routes.end()) return Respond({HttpStatus::kNotFound});
    if (!_listener->Admits(_address)) return Respond({HttpStatus::kTooManyRequests, _listener->endpoint.tooOften});
    asio::post(
        _listener->handlers, [self = this->shared_from_this(), &handler = route->second, query = request->query] {
          HttpResponse answer{HttpStatus::kServerError};
          Guard([&] { answer = handler(query); });
          asio::post(self->_stream.get_executor(), [self, answer = std::move(answer)] { self->Respond(answer); });
        });
  }

  void Respond(const HttpResponse& answer) {
    Limit();
    _answer = Encode(answer);
    asio::async_write(_stream, asio::buffer(_answer),
                      [self = this->shared_from_this()](const Error&, size_t) { self->End(); });
  }

  // The deadline's wait, the last thing that holds the exchange, ends with it.
  void End() {
    Error ignored;
    _deadline.cancel();
    _stream.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
    _stream.lowest_layer().close(ignored);
  }

  HttpServer::Listener* const _listener;
  Stream _stream;
  asio::steady_timer _deadline;
  const std::string _address;
  std::string _head, _answer;
  bool _evicted = false;
};

void Accept(HttpServer::Listener* listener) {
  listener->acceptor.async_accept(asio::make_strand(listener->io), [listener](const Error& error, tcp::socket socket) {
    if (error == asio::error::operation_aborted || !listener->acceptor.is_open()) return;
    Accept(listener);
    if (error) return;
    Error failure;
    const tcp::endpoint peer = socket.remote_endpoint(failure);
    if (failure) return;
    std::string address = peer.address().to_string();
    if (!listener->Enter(address)) return;
    if (listener->tls) {
      std::make_shared<Exchange<TlsStream>>(*listener, TlsStream(std::move(socket), *listener->tls), std::move(address))
          ->Start();
    } else {
      std::make_shared<Exchange<tcp::socket>>(*listener, std::move(socket), std::move(address))->Start();
    }
  });
}

void UseTls(HttpServer::Listener& listener, const HttpEndpoint& endpoint) {
  auto& context = listener.tls.emplace(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  Error error;
  context.use_certificate_chain_file(endpoint.certificateFile, error);
  if (!error) context.use_private_key_file(endpoint.keyFile, asio::ssl::context::pem, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("Cannot use \"{}\" and \"{}\" for TLS", endpoint.certificateFile, endpoint.keyFile));
  }
}

void Bind(tcp::acceptor& acceptor, const HttpEndpoint& endpoint) {
  const auto fail = [&](const Error& error) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}: {}", endpoint.address, endpoint.port, error.message()));
  };
  Error error;
  tcp::resolver resolver(acceptor.get_executor());
  const auto found = resolver.resolve(endpoint.address, std::to_string(endpoint.port), tcp::resolver::passive, error);
  if (error) fail(error);
  if (found.empty()) fail(asio::error::host_not_found);
  const tcp::endpoint where = found.begin()->endpoint();
  acceptor.open(where.protocol(), error);
  // Only the reuse of an address that a closed socket still holds: a second program must not take the same port.
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(where, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) fail(error);
}

}  // namespace

HttpServer::HttpServer(const HttpEndpoint& endpoint, HttpRoutes routes)
    : _listener(std::make_unique<Listener>(endpoint, std::move(routes))) {
  if (!endpoint.certificateFile.empty()) UseTls(*_listener, endpoint);
  Bind(_listener->acceptor, endpoint);
  _port = _listener->acceptor.local_endpoint().port();
  Accept(_listener.get());
  for (int thread = 0; thread < kSocketThreads; ++thread) {
    _listener->threads.emplace_back([listener = _listener.get()] { listener->io.run(); });
  }
}

HttpServer::~HttpServer() {
  Listener& listener = *_listener;
  asio::post(listener.io, [&listener] {
    Error ignored;
    listener.acceptor.close(ignored);
  });
  // The answers under way still leave.
  listener.handlers.join();
  listener.io.stop();
  for (std::thread& thread : listener.threads) thread.join();
}

}  // namespace morvane
