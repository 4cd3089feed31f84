/*
 * Answers name lookups from one hash table, filled from the item table on first use and read-only
 * afterwards.
 */
#include "shared/items/item_identifiers.h"

#include <stdexcept>
#include <string>

#include "shared/items/item_constants.h"

namespace morvane::ItemIdentifiers {
namespace {

Table Build() {
  Table table;
  for (const auto& item : ItemConstants::Name::All) {
    // emplace refuses an existing key, so a repeated name stops the build instead of silently
    // losing an identifier.
    if (!table.emplace(item.name, item.id).second)
      throw std::logic_error("Item named twice: " + std::string(item.name));
  }
  return table;
}

}  // namespace

const Table& Identifiers() {
  static const Table table = Build();
  return table;
}

int32_t Of(std::string_view name) {
  const auto found = Identifiers().find(name);
  if (found == Identifiers().end()) throw std::out_of_range("No item is named \"" + std::string(name) + '"');
  return found->second;
}

}  // namespace morvane::ItemIdentifiers
