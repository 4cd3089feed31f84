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

// The sockets are read, written and encrypted on threads of the transport's own, each link on one. A world that steps
// in real time lets it run free; one that steps faster, as in a test, waits at each poll and flush for the work that
// its last one asked for, so that the sockets keep up with its steps. An owner of many links that flushes every frame,
// and so asks for a round every frame, may have its plain sockets read in those rounds alone, which spares a wake-up
// for each arrival; what comes after a round then waits for the next.
enum class IoPace { Free, EachFlush, InStep };

// Throws when a file of the settings cannot be used.
std::shared_ptr<Transport> MakeTcpTransport(const TlsSettings& tls = {}, IoPace pace = IoPace::InStep,
                                            size_t threads = 1);

}  // namespace morvane
