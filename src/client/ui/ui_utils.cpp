/*
 * Holds stateless helpers that fit lists, fields and texts to a given number.
 */
#include "client/ui/ui_utils.h"

#include <fmt/format.h>

#include "platform/core/parse_number.h"

namespace morvane::UIUtils {

void BalanceRows(const List& list, size_t count) {
  const std::vector<Widget> rows = list.Rows();
  for (size_t held = rows.size(); held < count; ++held) list.Add();
  // With 5 rows and a count of 3 this destroys rows[4], then rows[3]; the list was copied
  // beforehand.
  for (size_t held = rows.size(); held > count; --held) rows[held - 1].Destroy();
}

void LimitCoinField(const TextField& field, uint64_t balance) {
  const auto coins = ParseNumber<uint64_t>(field.Text());
  // With a balance of 500, "900" becomes "500" and "abc" becomes "0", while "20" is left as typed.
  if (!coins || *coins > balance) field.SetText(std::to_string(coins ? balance : 0));
}

std::string Capacity(int used, int slots) { return fmt::format("{}/{}", used, slots); }

std::string WithAmount(const std::string& name, int amount) {
  return amount > 1 ? fmt::format("{} x{}", name, amount) : name;
}

std::optional<RarityType> RarityOfEntry(int entry) {
  return entry == 0 ? std::nullopt : std::optional(RarityType::GetAll().at(entry - 1));
}

}  // namespace morvane::UIUtils
