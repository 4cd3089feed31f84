// A self-signed certificate for 127.0.0.1, and its key, as PEM files.
#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "support/test_world.h"

namespace morvane {

struct TestCertificate {
  explicit TestCertificate(const TemporaryFolder& folder)
      : file(folder.Path() / "cert.pem"), keyFile(folder.Path() / "key.pem") {
    // `-nodes` leaves the key without a passphrase, so it loads unattended; the subjectAltName
    // lets a client that checks the address match 127.0.0.1.
    const auto command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>/dev/null",
        file, keyFile);
    // The call returns when openssl has ended, so both files exist once the constructor succeeds.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
  }

  std::string file, keyFile;
};

}  // namespace morvane
