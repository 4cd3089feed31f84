// Every change that the stored form has gone through.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "database/migrations/migration_runner.h"
#include "platform/store/document_store.h"

namespace morvane {

std::vector<IMigration> AllMigrations();

// A pass over documents that the current types cannot read. `change` edits one and answers whether to write it.
void UpdateEachDocument(DocumentStore& database, std::string_view collection,
                        const std::function<bool(Document&)>& change);

}  // namespace morvane
