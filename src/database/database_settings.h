// Which database a world uses, `world.Shared<DatabaseSettings>()`; set before its context wakes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/store_queue.h"

namespace morvane {

class DocumentStore;

struct DatabaseSettings {
  // A MongoDB address, which is never logged, or empty for the embedded database in the data folder.
  std::string connectionString;
  std::filesystem::path dataFolder;
  // A store that is open already, used in place of either.
  std::shared_ptr<DocumentStore> store;
  // The threads that carry the game's requests to it.
  StoreQueueLimits queue;

  // Throws StoreError.
  std::shared_ptr<DocumentStore> Open() const;
  std::filesystem::path EmbeddedFile() const;
};

}  // namespace morvane
