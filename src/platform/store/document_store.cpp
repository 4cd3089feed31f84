/*
 * Gathers documents through ForEach, with a visitor that answers whether more are wanted.
 */
#include "platform/store/document_store.h"

namespace morvane {

std::vector<Document> DocumentStore::Find(std::string_view collection, const DocumentFilter& filter,
                                          std::size_t limit) {
  std::vector<Document> found;
  // The visitor checks the limit after adding, so zero would otherwise yield one document.
  if (limit == 0) return found;
  ForEach(collection, filter, [&](Document document) {
    found.push_back(std::move(document));
    return found.size() < limit;
  });
  return found;
}

}  // namespace morvane
