// The Enchanter's window: choose an item, then an orb. While the main quest is with him it shows that step instead.
#pragma once

#include "client/ui/economy/chance_orbs.h"
#include "client/ui/economy/item_rows.h"
#include "client/ui/items/item_info_ui_controller.h"
#include "client/ui/town/quest_page.h"

namespace morvane {

// The button of one kind of orb.
class EnchantingOrbUIController : public Window {
 public:
  explicit EnchantingOrbUIController(const Widget& button);

  Signal<> activatedEvent;

  bool IsSelected() const { return _button.IsSelected(); }
  void UnSelect() { _button.SetSelected(false); }
  void Deactive();

 private:
  Button _button;
};

class EnchantingUIController : public BlockingWindow {
 public:
  EnchantingUIController();

  void Open(Player& player);

 private:
  void OpenEnchantingPage();
  void FillItemList();
  void SelectItemClickEvent(uint8_t position);
  void ForgetOrb();
  void RefreshView();
  void ChooseBlessing();
  void ChooseDivine();
  void ShowOrb(const GameItem& orb, int chance, int chancePerOrb);
  void InitEnchance();
  void Inventory_Callback(SyncOperation operation, int index, const GameItem&, const GameItem& now);
  // The empty item when the player has none.
  GameItem BlessingOrb() const;
  GameItem DivineOrb() const;

  Handle<Player> _player;
  uint8_t _position = 0;
  // The item as the last enchantment left it, marked in the list until another is chosen. The orbs that go after it
  // may move it up the list.
  std::optional<GameItem> _enchanted;
  bool _awaitingEnchantment = false;

  Widget _enchantingPage = Find("enchantingPage");
  QuestPage& _talkPage = Add<QuestPage>(Find("talkPage"), CharacterMainQuest::TalkToEnchanter, *this);
  QuestPage& _enchantItemPage = Add<QuestPage>(Find("enchantItemPage"), CharacterMainQuest::EnchantItem, *this);
  ItemRows& _items = Add<ItemRows>(Find("items"));
  ItemListUISlot& _chosenItem = Add<ItemListUISlot>(Find("chosen"));
  Widget _selectOrbSection = Find("selectOrbSection"), _orbHolder = Find("orbHolder");
  Widget _successRateSection = Find("successRateSection");
  Label _orbDescription = Find("orbDescription");
  EnchantingOrbUIController& _blessing = Add<EnchantingOrbUIController>(Find("blessing"));
  EnchantingOrbUIController& _divine = Add<EnchantingOrbUIController>(Find("divine"));
  ChanceOrbs& _chanceOrbs = Add<ChanceOrbs>(Find("chanceOrbs"), Find("rate"));
  Button _enchant = Find("enchant");
  ItemInfoUIController& _itemInfo = Add<ItemInfoUIController>(Root());
};

}  // namespace morvane
