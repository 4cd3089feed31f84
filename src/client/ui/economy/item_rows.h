// A list of ItemRows. Redrawing keeps the rows that are there, so a long list neither stutters nor scrolls away.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/ui/items/item_list_ui_slot.h"
#include "shared/items/inventory.h"

namespace morvane {

class ItemRows : public Window {
 public:
  using SetUp = std::function<void(ItemListUISlot&, const GameItem&, uint8_t)>;

  explicit ItemRows(const Widget& list) : Window(list), _list(list) {}

  // Both carry the item's place among all the items given, whichever of them are listed.
  Signal<uint8_t> Clicked, ActionClicked;

  // One row for each item that `isListed` lets through.
  void Fill(const std::vector<GameItem>& items, const SetUp& setUp, const ItemPredicate& isListed = {});
  // One row for each of the places, in their order; that of a place beyond the items stays blank.
  void FillPlaces(const std::vector<GameItem>& items, const std::vector<uint8_t>& places, const SetUp& setUp);
  void Clear() { FillPlaces({}, {}, {}); }
  // Disables the action of each listed item whose place the predicate refuses, and enables the others.
  void EnableActions(const std::function<bool(uint8_t place)>& enabled) const;
  // Marks the row of the first listed item equal to this one, and no other.
  void Mark(const std::vector<GameItem>& items, const std::optional<GameItem>& item) const;
  void Rewind() const { _list.Rewind(); }

 private:
  List _list;
  std::vector<Handle<ItemListUISlot>> _slots;
};

}  // namespace morvane
