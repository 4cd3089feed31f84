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

}  // namespace morvane
