#include "platform/net/listening_address.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvane {
namespace {

bool IsWrittenInNumbers(std::string_view address) {
  return address.find(':') != address.npos || address.find_first_not_of("0123456789.") == address.npos;
}

[[noreturn]] void Refuse(const std::string& address, std::string_view setting, std::string_view reason) {
  throw std::runtime_error(
      fmt::format("Set {} to an address of this machine: \"{}\" is not one ({})", setting, address, reason));
}

}  // namespace

std::string ResolveListeningAddress(const std::string& address, std::string_view setting) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = IsWrittenInNumbers(address) ? AI_NUMERICHOST : 0;
  addrinfo* found = nullptr;
  if (const int failure = getaddrinfo(address.c_str(), nullptr, &hints, &found); failure != 0) {
    Refuse(address, setting, failure == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(failure));
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, &freeaddrinfo);
  // A name with both kinds of address, such as localhost, is taken at its IPv4 one, which clients dial by default.
  for (addrinfo* other = found; other; other = other->ai_next) {
    if (other->ai_family == AF_INET) {
      found = other;
      break;
    }
  }

  // Binding to a port that the system picks shows whether the address is this machine's, and takes no port.
  const int probe = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, 0);
  if (probe < 0) Refuse(address, setting, std::strerror(errno));
  const int bound = bind(probe, found->ai_addr, found->ai_addrlen) == 0 ? 0 : errno;
  close(probe);
  if (bound != 0) Refuse(address, setting, std::strerror(bound));

  char numbers[NI_MAXHOST];
  if (getnameinfo(found->ai_addr, found->ai_addrlen, numbers, sizeof numbers, nullptr, 0, NI_NUMERICHOST) != 0) {
    Refuse(address, setting, "it has no numeric form");
  }
  return numbers;
}

}  // namespace morvane
