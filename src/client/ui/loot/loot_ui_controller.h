// The loot window: it follows one chest's entries, and closes when the chest is empty, gone or left behind.
#pragma once

#include <string>

#include "platform/gui/window.h"

namespace morvane {

class ItemInfoUIController;
class Loot;
class Player;
struct LootItem;

class LootUIController : public Window {
 public:
  LootUIController();

  void Open(Loot& loot);
  void Close();
  void PickUpAll();

 private:
  void Update() override;
  void ClearBox() const { _content.Clear(); }
  void ListEntries();
  void AddSlotLoot(const std::string& text, const LootItem& item, uint32_t lootId);
  void DrawOwnership(const Player& player);

  List _content = Find("entries");
  Button _pickAllBtn = Find("pickAll");
  Label _timer = Find("timer");
  ItemInfoUIController& _itemInfo;
  Handle<Loot> _loot;
  int _lootItemsCount = 0;
};

}  // namespace morvane
