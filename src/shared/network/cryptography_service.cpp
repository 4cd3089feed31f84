/*
 * Makes salts, salted SHA-256 hashes and random identifiers with OpenSSL. Salts and identifiers
 * draw on the same source of random bytes, and checking a password hashes it again with the stored
 * salt and compares the texts. Nothing is kept between calls, and a failure in OpenSSL throws
 * instead of yielding a weak or empty result.
 */
#include "shared/network/cryptography_service.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/core/base64.h"

namespace morvane::CryptographyService {
namespace {

std::vector<unsigned char> RandomBytes(std::size_t size) {
  std::vector<unsigned char> bytes(size);
  // RAND_bytes returns 1 only on success; otherwise the buffer can't be used as random.
  if (RAND_bytes(bytes.data(), static_cast<int>(size)) != 1) throw std::runtime_error("No secure random bytes.");
  return bytes;
}

}  // namespace

// The text is longer than `size`: 16 bytes become 24 characters.
std::string CreateSalt(std::size_t size) { return ToBase64(RandomBytes(size)); }

std::string GenerateHash(std::string_view input, std::string_view salt) {
  const std::string salted = std::string(input).append(salt);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not available.");
  }
  return ToBase64(digest);
}

bool AreEqual(std::string_view plainTextInput, std::string_view hashedInput, std::string_view salt) {
  const std::string hash = GenerateHash(plainTextInput, salt);
  // The lengths must match first, as CRYPTO_memcmp reads equally many bytes from both. Its running
  // time doesn't depend on where they differ.
  return hash.size() == hashedInput.size() && CRYPTO_memcmp(hash.data(), hashedInput.data(), hash.size()) == 0;
}

std::string NewGuid() {
  std::vector<unsigned char> bytes = RandomBytes(16);
  // The version and variant bits that mark an identifier as random.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
  // Keeps six random bits, so this digit pair starts with 8, 9, a or b: 0xff becomes 0xbf.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // The positions allow for the hyphens already inserted, so they must go in ascending order.
  for (const std::size_t hyphen : {8U, 13U, 18U, 23U}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace morvane::CryptographyService
