// The number behind an additional option, which grows with the item's level.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

struct GameItem;

namespace AditionalOptionProvider {

// At item levels 0 and 13.
struct AdditionalOptionValue {
  int32_t min;
  int32_t max;
};

int32_t Calculate(AdditionalOptionValue value, uint8_t itemLevel);

// 0 for an item without an additional option.
int32_t GetValue(const GameItem& item);

// These throw for None and for an unknown option.
int32_t GetValue(uint8_t optionId, uint8_t itemLevel);
std::string Describe(uint8_t optionId, uint8_t itemLevel);

}  // namespace AditionalOptionProvider
}  // namespace morvane
