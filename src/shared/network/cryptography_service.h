// Salts and password hashes in the form that accounts store, and random identifiers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::CryptographyService {

// `size` secure random bytes as Base64.
std::string CreateSalt(std::size_t size);
// Base64 of the SHA-256 digest of `input` followed by the salt's text, not by the bytes that the text stands for.
std::string GenerateHash(std::string_view input, std::string_view salt);
bool AreEqual(std::string_view plainTextInput, std::string_view hashedInput, std::string_view salt);

// A random globally unique identifier: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

}  // namespace morvane::CryptographyService
