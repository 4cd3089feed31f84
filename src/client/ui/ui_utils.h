// Small things that windows with lists, amounts and coins have in common.
#pragma once

#include <optional>
#include <string>

#include "platform/gui/controls.h"
#include "platform/net/synced.h"
#include "shared/model/rarity_type.h"

namespace morvane::UIUtils {

// Adds rows, or destroys the last ones, until the list holds `count`.
void BalanceRows(const List& list, size_t count);

// Turns more than the balance into the balance, and anything but a number into 0.
void LimitCoinField(const TextField& field, uint64_t balance);

// As in "12/64".
std::string Capacity(int used, int slots);

// As in "Potion x5"; a single item goes by its name alone.
std::string WithAmount(const std::string& name, int amount);

// What an entry of Rarities.qml stands for; none for any rarity.
std::optional<RarityType> RarityOfEntry(int entry);

// Whether a position that was noted before the change may now hold another item.
constexpr bool ShiftsPositions(SyncOperation operation) {
  return operation != SyncOperation::Add && operation != SyncOperation::Set;
}

}  // namespace morvane::UIUtils
