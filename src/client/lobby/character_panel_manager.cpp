/*
 * Runs the character screen between the login and the game world. Awake builds a fixed set of
 * slots and weapon tiles and wires their signals; opening the panel asks the server for the list,
 * and the answer fills the slots. Creating or deleting a character does not edit the slots: once
 * the server has answered, the list is requested again. One flag blocks selecting and repeated
 * deleting from the moment a deletion is sent until a list arrives.
 */
#include "client/lobby/character_panel_manager.h"

#include "client/lobby/lobby_manager.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

constexpr size_t kSlotCount = 5;
// The first of each pair is the name of the tile's widget. CrossBow has no tile, so it cannot be
// chosen here.
constexpr std::pair<const char*, ProfessionType> kTiles[] = {
    {"Axe", ProfessionType::Axe}, {"Sword", ProfessionType::Sword}, {"Spear", ProfessionType::Spear},
    {"Bow", ProfessionType::Bow}, {"Staff", ProfessionType::Staff}, {"Mace", ProfessionType::Mace}};

}  // namespace

CharacterPanel::CharacterPanel(Widget root) : Window(std::move(root)) {
  // The nickname is read at the time of the click, so a refilled slot reports the character it
  // shows now.
  OnClick("select", [this] { SelectEvent.Emit(_nickname); });
  OnClick("delete", [this] { DeleteEvent.Emit(_nickname); });
  Hide();
}

void CharacterPanel::Fill(const CharacterPacket& character, std::string_view sprite) {
  _nickname = character.name;
  Label(Find("nickname")).SetText(character.name);
  Label(Find("level")).SetText(fmt::format("{} lvl", character.level));
  Image(Find("portrait")).SetSprite(sprite);
  Show();
}

CharacterPanelManager::CharacterPanelManager(LobbyManager& lobby, Widget root)
    : Window(std::move(root)), _lobby(lobby) {}

void CharacterPanelManager::Awake() {
  _name.SetCharacterLimit(BaseConstants::CharacterNameMaxLenght);
  _looks = Add<LookPicker>(Find("looks"));
  for (const auto& [name, type] : kTiles) {
    _tiles.emplace_back(Add<SelectWeaponInfo>(Find(name), type, Find("description")));
    _tiles.back()->OnClick.Connect(*this, &CharacterPanelManager::WeaponInfoSelected);
  }
  // No counter is stepped: each pass adds one slot, so the size runs from 0 to 5 and ends the
  // loop.
  for (const List slots = Find("slots"); _slots.size() < kSlotCount;) {
    _slots.emplace_back(Add<CharacterPanel>(slots.Add()));
    _slots.back()->SelectEvent.Connect(*this, &CharacterPanelManager::SelectCharacter);
    _slots.back()->DeleteEvent.Connect(*this, &CharacterPanelManager::CharacterPanel_DeleteaEvent);
  }
  OnClick("createNew", &CharacterPanelManager::OpenCreatePanelOnClick);
  OnClick("create", &CharacterPanelManager::CreateCharacterOnClick);
  OnClick("createPanel/close", &CharacterPanelManager::CloseCharacterCreatePanelOnClick);
  OnClick("no", &CharacterPanelManager::NoOnClick);
  OnClick("logout", &CharacterPanelManager::LogoutAction);
}

void CharacterPanelManager::Update() { _create.SetEnabled(CanCreate()); }

void CharacterPanelManager::Active() {
  LoadCharacters();
  _createPanel.Hide();
  Show();
}

// The list goes too: the next login may be another account's.
void CharacterPanelManager::UnActive() {
  for (const Widget& panel : {_createPanel, _selectPanel, _confirmation}) panel.Hide();
  Hide();
  _waiting = false;
}

void CharacterPanelManager::LoadCharacters() const { GetWorld().Client().Send(LoadCharactersMessage{}); }

// A response with no list counts as an empty one. With 2 characters, slots 0 and 1 are filled, 2
// to 4 are hidden and the button for a new one shows; with 5 it is hidden, and packets beyond the
// fifth are ignored.
void CharacterPanelManager::LoadCharactersResponse(const LoadCharactersResponseMessage& response) {
  const auto packets = response.characterPackets.value_or(std::vector<CharacterPacket>{});
  _selectPanel.Show();
  Find("createNew").SetActive(packets.size() < kSlotCount);
  for (size_t i = 0; i < kSlotCount; ++i) {
    i < packets.size() ? _slots[i]->Fill(packets[i], _looks->GetSprite(packets[i].sprite)) : _slots[i]->Hide();
  }
  _waiting = false;
}

void CharacterPanelManager::SelectCharacter(const std::string& name) {
  if (_waiting) return;
  _lobby.SetLoading(true);
  GetWorld().Client().Send(CharacterSelectMessage{name});
}

void CharacterPanelManager::CharacterPanel_DeleteaEvent(const std::string& name) {
  Label(Find("question")).SetText(fmt::format("Are you sure you want to delete {}?", name));
  _confirmation.Show();
  // The listener outlives this call, so it keeps its own copy of the name; the slot's string
  // changes when the slot is refilled.
  Button(Find("yes")).SetListener([this, name] {
    if (!std::exchange(_waiting, true)) GetWorld().Client().Send(DeleteCharacteMessage{name});
  });
}

void CharacterPanelManager::ClientManager_DeleteCharacteResponseEvent() {
  // The waiting flag stays set here, because the slots still show the deleted character until the
  // new list is in.
  LoadCharacters();
  _confirmation.Hide();
}

// Only asks; the panel closes when LobbyManager::Update finds the connection gone and opens the
// server list.
void CharacterPanelManager::LogoutAction() { GetWorld().Client().Send(LogoutMessage{}); }

// A panel opens empty: what the last character was made with is not offered for the next.
void CharacterPanelManager::OpenCreatePanelOnClick() {
  _name.SetText("");
  _selectedWeapon.reset();
  for (const Handle<SelectWeaponInfo>& tile : _tiles) tile->HideFrame();
  Label(Find("description")).SetText("");
  _looks->Reset();
  ShowCreatePanel(true);
}

void CharacterPanelManager::CloseCharacterCreatePanelOnClick() {
  _name.SetText("");
  ShowCreatePanel(false);
}

void CharacterPanelManager::ShowCreatePanel(bool creating) const {
  _createPanel.SetActive(creating);
  _selectPanel.SetActive(!creating);
}

// The clicked tile frames itself after emitting, so only the others are cleared.
void CharacterPanelManager::WeaponInfoSelected(ProfessionType type) {
  _selectedWeapon = type;
  for (const Handle<SelectWeaponInfo>& tile : _tiles) {
    if (tile->Type() != type) tile->HideFrame();
  }
}

bool CharacterPanelManager::CanCreate() const { return _selectedWeapon && !IsBlank(_name.Text()); }

void CharacterPanelManager::CreateCharacterOnClick() {
  // The button's state is refreshed once a frame, so the check is repeated; it also guards the
  // reading of the optional below.
  if (!CanCreate()) return;
  GetWorld().Client().Send(
      CharacterCreateMessage{_name.Text(), static_cast<uint8_t>(*_selectedWeapon), _looks->Look()});
}

void CharacterPanelManager::ClientManager_CharacterCreateResponseEvent(const CharacterCreateResponseMessage& response) {
  if (!response.isSuccess) return _lobby.ShowResponseMessage(response.message.value_or(""));
  ShowCreatePanel(false);
  LoadCharacters();
}

}  // namespace morvane
