// What the tests of the windows of goods and coins share.
#pragma once

#include <gmock/gmock.h>

#include "support/gui/town_game.h"
#include "support/test_goods.h"

namespace morvane {

using testing::ElementsAre;
using testing::IsEmpty;

// The item's name in each row of the list.
inline std::vector<std::string> NamesIn(const Screen& screen, std::string_view list) {
  return Select(List(screen.Find(list)).Rows(), [](const Widget& row) { return Label(row.Find("name")).Text(); });
}

}  // namespace morvane
