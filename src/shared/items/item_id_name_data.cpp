#include "shared/items/item_id_name_data.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "shared/items/item_constants.h"
#include "shared/model/collections.h"

namespace morvane {

std::string_view ItemIdNameData::GetName(int id) {
  return id == 0 ? "" : ItemConstants::Name::All.at(static_cast<size_t>(id) - 1);
}

int ItemIdNameData::GetId(std::string_view name) {
  if (IsBlank(name)) return 0;
  if (const int index = IndexOf(ItemConstants::Name::All, name); index >= 0) return index + 1;
  const std::out_of_range failure("No item has this name");
  Log::Error("[ItemIdNameData.GetId] Item: [{}] error: {}.", name, failure.what());
  throw failure;
}

}  // namespace morvane
