// Small things that windows with lists, amounts and coins have in common.
#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "platform/core/text.h"
#include "platform/gui/controls.h"
#include "platform/net/synced.h"

namespace morvane::UIUtils {

// Adds rows, or destroys the last ones, until the list holds `count`.
void BalanceRows(const List& list, size_t count);

// None for a text that is not a whole number within the type's range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Turns more than the balance into the balance, and anything but a number into 0.
void LimitCoinField(const TextField& field, uint64_t balance);

// As in "12/64".
std::string Capacity(int used, int slots);

// Whether a position that was noted before the change may now hold another item.
constexpr bool ShiftsPositions(SyncOperation operation) {
  return operation != SyncOperation::Add && operation != SyncOperation::Set;
}

}  // namespace morvane::UIUtils
