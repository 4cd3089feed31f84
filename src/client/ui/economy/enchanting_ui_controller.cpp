/*
 * Leads the player from an item to an orb to an enchantment command, unless a quest page takes the
 * window's place. Choosing an item resets the orb, and choosing an orb sets the odds and reveals
 * the enchant button. InitEnchance sends the command by position and then waits:
 * Inventory_Callback first picks up the changed item, and once positions shift it refills the list
 * and drops the choice.
 */
#include "client/ui/economy/enchanting_ui_controller.h"

#include "client/ui/ui_utils.h"
#include "shared/items/item_constants.h"
#include "shared/items/item_texts.h"
#include "shared/items/orbs.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

EnchantingOrbUIController::EnchantingOrbUIController(const Widget& button) : Window(button), _button(button) {
  _button.AddListener([this] {
    // A click on the orb already chosen is ignored, as ShowOrb would otherwise take back the Orbs
    // of Chance added so far.
    if (IsSelected()) return;
    _button.SetSelected(true);
    activatedEvent.Emit();
  });
}

void EnchantingOrbUIController::Deactive() {
  UnSelect();
  Hide();
}

EnchantingUIController::EnchantingUIController() : BlockingWindow("economy/enchanting", BlockSource::Enchant) {
  const auto showInfo = [this](uint8_t position) {
    _itemInfo.ShowForEnchantInventoryItemInfo(_player->Inventory()[position]);
  };
  _items.Clicked.Connect(*this, showInfo);
  _chosenItem.ShowInventoryItemInfoEvent.Connect(*this, showInfo);
  _items.ActionClicked.Connect(*this, &EnchantingUIController::SelectItemClickEvent);
  _blessing.activatedEvent.Connect(*this, &EnchantingUIController::ChooseBlessing);
  _divine.activatedEvent.Connect(*this, &EnchantingUIController::ChooseDivine);
  OnClick("enchant", &EnchantingUIController::InitEnchance);
}

void EnchantingUIController::Open(Player& player) {
  // The window is opened many times, so it connects just while it has no player; otherwise each
  // opening would add another callback.
  if (!_player) {
    _player = player;
    player.InventoryChanged().Connect(*this, &EnchantingUIController::Inventory_Callback);
  }
  _enchantingPage.Hide();
  _talkPage.Hide();
  _enchantItemPage.Hide();

  // This step takes over the window until it is accepted and again once it is done. Between the
  // two the enchanting page opens, so that the task can be carried out.
  const bool isAskedToEnchant = player.MainQuestProgress() == CharacterMainQuest::Ids::EnchantItem;
  if (player.MainQuestProgress() == CharacterMainQuest::Ids::TalkToEnchanter) {
    _talkPage.Open(QuestPage::Offer::Complete);
  } else if (isAskedToEnchant && !player.MainQuestIsAccepted()) {
    _enchantItemPage.Open(QuestPage::Offer::Accept);
  } else if (isAskedToEnchant && player.MainQuestIsDone()) {
    _enchantItemPage.Open(QuestPage::Offer::Complete);
  } else {
    OpenEnchantingPage();
  }
  ShowBlocking();
}

void EnchantingUIController::OpenEnchantingPage() {
  // FillItemList marks the row of _enchanted, so an earlier visit's item has to be forgotten
  // before it.
  _enchanted.reset();
  FillItemList();
  _selectOrbSection.Hide();
  _enchantingPage.Show();
}

// The places in the list may have changed, so whatever was chosen is chosen no longer.
void EnchantingUIController::FillItemList() {
  _items.Fill(_player->Inventory().Items(), &ItemListUISlot::SetForEnchanting, [](const GameItem& item) {
    return CanItemBeEnchanted(item) && item.itemLevel <= Enchanting::kBlessingLevelLimit;
  });
  _items.Mark(_player->Inventory().Items(), _enchanted);
  _chosenItem.Clear();
  _chosenItem.Hide();
  ForgetOrb();
}

void EnchantingUIController::SelectItemClickEvent(uint8_t position) {
  _position = position;
  _enchanted.reset();
  // Without an item to look for, Mark clears the mark of every row.
  _items.Mark({}, {});
  _chosenItem.SetForEnchantingItemInfo(_player->Inventory()[position], position);
  _chosenItem.Show();
  _items.EnableActions([position](uint8_t place) { return place != position; });
  _selectOrbSection.Show();
  ForgetOrb();
  // ForgetOrb has just hidden both orb buttons, so this has to follow it to show those the player
  // holds.
  RefreshView();
}

void EnchantingUIController::ForgetOrb() {
  _blessing.Deactive();
  _divine.Deactive();
  _orbDescription.Write("");
  _successRateSection.Hide();
  _enchant.Hide();
  _enchant.SetEnabled(true);
  _itemInfo.Close();
}

void EnchantingUIController::RefreshView() {
  const bool hasBlessing = !BlessingOrb().IsEmpty(), hasDivine = !DivineOrb().IsEmpty();
  _blessing.SetActive(hasBlessing);
  _divine.SetActive(hasDivine);
  _orbHolder.SetActive(hasBlessing || hasDivine);
  if (!hasBlessing && !hasDivine) _orbDescription.Write("You don't have any enchanting orb");
}

void EnchantingUIController::ChooseBlessing() {
  _divine.UnSelect();
  ShowOrb(BlessingOrb(), Enchanting::kBlessingChance, Enchanting::kChancePerOrb);
}

void EnchantingUIController::ChooseDivine() {
  _blessing.UnSelect();
  ShowOrb(DivineOrb(), 100, 0);
}

void EnchantingUIController::ShowOrb(const GameItem& orb, int chance, int chancePerOrb) {
  _orbDescription.Write(GetDescription(orb));
  // SetOdds keeps the added orbs, so those meant for the other kind of orb are taken back here.
  _chanceOrbs.TakeAllBack();
  _chanceOrbs.SetOdds(chance, chancePerOrb);
  _chanceOrbs.SetActive(chancePerOrb > 0);
  _successRateSection.Show();
  _enchant.Show();
}

void EnchantingUIController::InitEnchance() {
  // The limit depends on the chosen orb, so it is checked again here. With no orb chosen, or a
  // level above its limit, nothing is sent and the button stays enabled.
  const uint8_t level = _player->Inventory()[_position].itemLevel;
  if (_blessing.IsSelected() && level <= Enchanting::kBlessingLevelLimit) {
    _player->CmdEnchanceItemWithBless(_position, _chanceOrbs.Added());
  } else if (_divine.IsSelected() && level <= Enchanting::kDivineLevelLimit) {
    _player->CmdEnchanceItemWithDivine(_position);
  } else {
    return;
  }
  // A failed blessing may leave the item as it was, and then nothing tells of it but the orbs.
  _enchanted = _player->Inventory()[_position];
  _awaitingEnchantment = true;
  // Keeps a second command from being sent for the same choice; ForgetOrb enables the button again
  // when the list is refilled.
  _enchant.SetEnabled(false);
}

// Every enchantment removes at least its orb.
void EnchantingUIController::Inventory_Callback(SyncOperation operation, int index, const GameItem&,
                                                const GameItem& now) {
  if (!IsShown()) return;
  // Compares with the position the command was sent for, which holds until an operation shifts the
  // list.
  if (_awaitingEnchantment && operation == SyncOperation::Set && index == _position) _enchanted = now;
  if (!UIUtils::ShiftsPositions(operation)) return;
  _awaitingEnchantment = false;
  FillItemList();
  RefreshView();
  // RefreshView has shown the buttons of the orbs held, but FillItemList has dropped the chosen
  // item, so they are hidden again. Its note about having no orbs remains.
  _blessing.Deactive();
  _divine.Deactive();
}

GameItem EnchantingUIController::BlessingOrb() const {
  return SingleOrDefault(_player->Inventory(),
                         [](const GameItem& item) { return item.Name() == ItemConstants::Name::OrbOfBlessing; });
}

GameItem EnchantingUIController::DivineOrb() const {
  return SingleOrDefault(_player->Inventory(), [](const GameItem& item) {
    return item.Name() == ItemConstants::Name::OrbOfDivine || item.Name() == ItemConstants::Name::OrbOfDivineQuestItem;
  });
}

}  // namespace morvane
