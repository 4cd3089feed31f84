#include "platform/http/http_client.h"

#include <csignal>

#include <fmt/format.h>
#include <httplib.h>

namespace morvane {
namespace {

constexpr std::chrono::seconds kConnectTimeout{5}, kReadTimeout{15};

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

// None for an address that the library cannot read.
std::shared_ptr<httplib::Client> MakeClient(const HttpGet& request) {
  try {
    auto client = std::make_shared<httplib::Client>(request.address);
    if (!client->is_valid()) return nullptr;
    client->set_url_encode(false);
    client->set_connection_timeout(kConnectTimeout);
    client->set_read_timeout(kReadTimeout);
    if (!request.authorityFile.empty()) client->set_ca_cert_path(request.authorityFile);
    return client;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Writing to a connection that the other side has closed must fail the request, not end the program.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

HttpResponse Fetch(const std::shared_ptr<httplib::Client>& client, const std::string& target) {
  if (!client) return {HttpStatus::kNoAnswer, "Invalid address"};
  BlockBrokenPipeSignal();
  try {
    const httplib::Result result = client->Get(target);
    if (!result) return {HttpStatus::kNoAnswer, httplib::to_string(result.error()) + " error"};
    return {result->status, result->body};
  } catch (const std::exception& failure) {
    return {HttpStatus::kNoAnswer, failure.what()};
  }
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
  return encoded;
}

struct HttpClient::Running {
  std::shared_ptr<httplib::Client> client;
  std::shared_future<HttpResponse> response;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  for (const Running& running : _running) {
    if (running.client) running.client->stop();
  }
}

std::shared_future<HttpResponse> HttpClient::Send(HttpGet request) {
  std::erase_if(_running, [](const Running& running) { return IsDone(running.response); });
  const auto client = MakeClient(request);
  _running.push_back({client, std::async(std::launch::async, Fetch, client, std::move(request.target)).share()});
  return _running.back().response;
}

void HttpClient::Wait() {
  for (const Running& running : _running) running.response.wait();
}

bool HttpClient::IsDone(const std::shared_future<HttpResponse>& response) {
  return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace morvane
