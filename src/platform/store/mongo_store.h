// The MongoDB back end, through which several servers share one database.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/store/document_store.h"

namespace morvane {

// Connects at once, and throws StoreError when no server answers. Every write waits for a majority of the replica
// set. No message of a failure repeats the connection string, which holds the password.
std::shared_ptr<DocumentStore> OpenMongoStore(const std::string& connectionString, std::string_view database);

// The servers that a connection string names, as "host:port,host:port" or the name of its SRV record, with neither
// its credentials nor its options. Throws StoreError when it cannot be parsed.
std::string MongoServers(const std::string& connectionString);

}  // namespace morvane
