// The embedded back end: BSON documents in one SQLite file, with nothing to set up.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/document_store.h"

namespace morvane {

// Creates the file, readable by its owner only, and its folder when they are missing.
// Throws StoreError while another store has the file open; a backup tool may read it meanwhile.
std::shared_ptr<DocumentStore> OpenSqliteStore(const std::filesystem::path& file);

// The file that a server may have open, for an operator's short change, which SQLite keeps apart from the server's.
// Throws StoreError when there is no such file.
std::shared_ptr<DocumentStore> OpenSqliteStoreBesideItsServer(const std::filesystem::path& file);

// Writes a consistent copy of the file to a new one, readable by its owner only, even while a server writes to it.
void CopySqliteFile(const std::filesystem::path& file, const std::filesystem::path& copy);

// The same store without a file; it lasts as long as somebody holds it.
std::shared_ptr<DocumentStore> OpenMemoryStore();

}  // namespace morvane
