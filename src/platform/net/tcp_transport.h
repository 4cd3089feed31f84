// The real network: TCP, with TLS when the settings ask for it.
#pragma once

#include <memory>
#include <string>

#include "platform/net/transport.h"

namespace morvane {

struct TlsSettings {
  // A server speaks TLS when it has both (PEM files).
  std::string certificateFile, keyFile;
  // A client speaks TLS, and checks the server's certificate and name, when this is set.
  bool connectSecurely = false;
  // What the client trusts instead of the system's authorities, if anything.
  std::string authorityFile;
};

// Throws when a file of the settings cannot be used.
std::shared_ptr<Transport> MakeTcpTransport(const TlsSettings& tls = {});

}  // namespace morvane
