// The embedded back end: BSON documents in one SQLite file, with nothing to set up.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/document_store.h"

namespace morvane {

// Creates the file, readable by its owner only, and its folder when they are missing.
// Throws StoreError while another store has the file open; a backup tool may read it meanwhile.
std::shared_ptr<DocumentStore> OpenSqliteStore(const std::filesystem::path& file);

// The same store without a file; it lasts as long as somebody holds it.
std::shared_ptr<DocumentStore> OpenMemoryStore();

}  // namespace morvane
