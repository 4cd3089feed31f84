/*
 * Converts between names and one-based table positions, so inserting or moving a row renumbers the
 * items after it.
 */
#include "shared/items/item_id_name_data.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "shared/items/item_constants.h"

namespace morvane {

using ItemConstants::Name::All;

std::string_view ItemIdNameData::GetName(int id) {
  if (id == 0) return "";
  // The upper bound is inclusive because numbering starts at 1: the last number, N, reads All[N -
  // 1].
  if (id < 0 || id > static_cast<int>(std::size(All))) throw std::out_of_range("No item has this number");
  return All[id - 1].name;
}

int ItemIdNameData::GetId(std::string_view name) {
  if (IsBlank(name)) return 0;
  // A linear, case-sensitive search; the first match wins.
  const auto* found = std::ranges::find(All, name, &ItemConstants::ItemRow::name);
  if (found != std::end(All)) return static_cast<int>(found - std::begin(All)) + 1;
  const std::out_of_range failure("No item has this name");
  Log::Error("[ItemIdNameData.GetId] Item: [{}] error: {}.", name, failure.what());
  throw failure;
}

}  // namespace morvane
