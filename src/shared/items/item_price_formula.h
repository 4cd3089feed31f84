// What an item is worth in coins.
#pragma once

#include <cstdint>

namespace morvane {

struct GameItem;

namespace ItemPriceFormula {

int32_t GetPrice(const GameItem& item);

// A tenth of the worth, but never more than a merchant asks for the same item: that would mint coins.
int32_t GetSellPrice(const GameItem& item);

}  // namespace ItemPriceFormula
}  // namespace morvane
