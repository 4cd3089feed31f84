// Makes GET requests in the background, `world.Shared<HttpClient>()`.
#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_response.h"

namespace morvane {

// Every byte but the unreserved characters of RFC 3986 as a percent sign and two digits.
std::string PercentEncode(std::string_view text);

struct HttpGet {
  // Scheme, host and optional port.
  std::string address;
  // Path and query, already encoded.
  std::string target;
  // What vouches for an https server instead of the system's authorities, if anything.
  std::string authorityFile = {};
};

class HttpClient {
 public:
  HttpClient();
  // Breaks off the requests that are still under way.
  ~HttpClient();

  // Never blocks or throws: a failure is a response without an answer. Dropping the future does not block either.
  std::shared_future<HttpResponse> Send(HttpGet request);
  // Blocks until no request is under way.
  void Wait();

  static bool IsDone(const std::shared_future<HttpResponse>& response);

 private:
  struct Running;

  std::vector<Running> _running;
};

}  // namespace morvane
