#include "platform/core/base64.h"

#include <openssl/evp.h>

namespace morvane {

std::string ToBase64(std::span<const uint8_t> bytes) {
  // Four letters for every three bytes begun, and the zero that OpenSSL ends them with.
  std::vector<uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  std::vector<uint8_t> bytes(text.size());
  const auto* letters = reinterpret_cast<const uint8_t*>(text.data());
  const int size = EVP_DecodeBlock(bytes.data(), letters, static_cast<int>(text.size()));
  // OpenSSL decodes the padding too, as zeros.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (size < padding) return std::nullopt;
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace morvane
