#include <gtest/gtest.h>

#include "platform/http/http_client.h"
#include "platform/http/http_server.h"
#include "support/test_certificate.h"

namespace morvane {
namespace {

TEST(HttpTest, EncodesEveryByteButTheUnreservedOnes) {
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
  const auto get = [&](std::string_view origin, const std::string& authority) {
    return client.Send({fmt::format("{}:{}", origin, server.Port()), "/ping", authority}).get();
  };

  EXPECT_EQ(get("https://127.0.0.1", certificate.file).body, "1");
  EXPECT_EQ(get("https://127.0.0.1", "").status, HttpStatus::kNoAnswer);
  EXPECT_EQ(get("https://localhost", certificate.file).status, HttpStatus::kNoAnswer);
  EXPECT_EQ(get("http://127.0.0.1", "").status, HttpStatus::kNoAnswer);
  EXPECT_THROW(HttpServer({.certificateFile = certificate.keyFile, .keyFile = certificate.keyFile}, {}),
               std::runtime_error);
}

}  // namespace
}  // namespace morvane
