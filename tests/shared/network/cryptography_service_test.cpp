/*
 * Checks password hashing against a digest made outside this code with openssl, then the shape and
 * freshness of random salts and identifiers.
 */
#include "shared/network/cryptography_service.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using namespace CryptographyService;

TEST(CryptographyService, HashesThePasswordFollowedByTheSaltsText) {
  // printf 'hasło%s' c2FsdA== | openssl sha256 -binary | base64
  const std::string stored = "D6bi3pqUYKrGx0SBZtD5APGP/7I2b+7PXNcHb4CsruE=";

  EXPECT_EQ(GenerateHash("hasło", "c2FsdA=="), stored);
  EXPECT_TRUE(AreEqual("hasło", stored, "c2FsdA=="));
  EXPECT_FALSE(AreEqual("Hasło", stored, "c2FsdA=="));
  EXPECT_FALSE(AreEqual("hasło", "", "c2FsdA=="));
}

TEST(CryptographyService, SaltsAndIdentifiersAreWellFormedAndNew) {
  // Twenty bytes are 160 bits: 27 base64 characters carry them, and one = pads the text to 28.
  EXPECT_THAT(CreateSalt(20), testing::MatchesRegex("[A-Za-z0-9+/]{27}="));
  EXPECT_NE(CreateSalt(20), CreateSalt(20));
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace morvane
