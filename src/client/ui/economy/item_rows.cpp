/*
 * Shows chosen items of a vector as rows, each tied to its place in the full vector. Fill turns a
 * predicate into places, and FillPlaces reuses the rows and slots that exist; EnableActions and
 * Mark then go by the place a slot holds, not by its row.
 */
#include "client/ui/economy/item_rows.h"

#include "client/ui/ui_utils.h"

namespace morvane {

void ItemRows::Fill(const std::vector<GameItem>& items, const SetUp& setUp, const ItemPredicate& isListed) {
  std::vector<uint8_t> places;
  for (size_t place = 0; place < items.size(); ++place) {
    // When items 1 and 3 of five are listed, places is {1, 3} and the second row is set up with 3.
    // A place has to fit in a uint8_t.
    if (!isListed || isListed(items[place])) places.push_back(static_cast<uint8_t>(place));
  }
  FillPlaces(items, places, setUp);
}

void ItemRows::FillPlaces(const std::vector<GameItem>& items, const std::vector<uint8_t>& places, const SetUp& setUp) {
  UIUtils::BalanceRows(_list, places.size());
  _slots.resize(places.size());
  const std::vector<Widget> rows = _list.Rows();
  for (size_t row = 0; row < rows.size(); ++row) {
    Handle<ItemListUISlot>& slot = _slots[row];
    // The signals are connected just when a slot is made; connecting again on each redraw would
    // emit a click several times.
    if (!slot) {
      slot = Add<ItemListUISlot>(rows[row]);
      slot->ShowInventoryItemInfoEvent.Connect(*this, [this](uint8_t place) { Clicked.Emit(place); });
      slot->ActionClickEvent.Connect(*this, [this](uint8_t place) { ActionClicked.Emit(place); });
    }
    const bool holdsItem = places[row] < items.size();
    holdsItem ? setUp(*slot, items[places[row]], places[row]) : slot->Clear();
    rows[row].SetEnabled(holdsItem);
  }
}

void ItemRows::EnableActions(const std::function<bool(uint8_t place)>& enabled) const {
  for (const Handle<ItemListUISlot>& slot : _slots) {
    if (slot) slot->SetActionEnabled(enabled(slot->Index()));
  }
}

void ItemRows::Mark(const std::vector<GameItem>& items, const std::optional<GameItem>& item) const {
  bool marked = false;
  for (const Handle<ItemListUISlot>& slot : _slots) {
    if (!slot) continue;
    const bool isIt = !marked && item && slot->Index() < items.size() && items[slot->Index()] == *item;
    slot->SetMarked(isIt);
    marked = marked || isIt;
  }
}

}  // namespace morvane
