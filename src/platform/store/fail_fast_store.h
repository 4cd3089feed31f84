// Keeps a database that does not answer from stalling its callers again and again.
#pragma once

#include <memory>

#include "platform/store/document_store.h"

namespace morvane {

// Passes everything on until a call ends in StoreUnreachable. From then on calls fail at once, while a thread of its
// own keeps trying the database; when that answers, calls are passed on again.
std::shared_ptr<DocumentStore> FailFast(std::shared_ptr<DocumentStore> store);

}  // namespace morvane
