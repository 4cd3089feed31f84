// What a web request comes to.
#pragma once

#include <string>

namespace morvane {

namespace HttpStatus {

inline constexpr int kNoAnswer = 0;
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kNotFound = 404;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kServerError = 500;

}  // namespace HttpStatus

struct HttpResponse {
  int status = HttpStatus::kNoAnswer;
  // Without an answer, the reason why there was none.
  std::string body = {};

  bool IsSuccess() const { return status / 100 == 2; }
};

}  // namespace morvane
