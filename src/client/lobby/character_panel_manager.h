// The lobby's character panel: lists, creates, deletes and selects the account's characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/lobby/select_weapon_info.h"
#include "client/ui/look_picker.h"
#include "shared/network/character_messages.h"

namespace morvane {

class LobbyManager;

// One slot of the list.
class CharacterPanel : public Window {
 public:
  explicit CharacterPanel(Widget root);
  void Fill(const CharacterPacket& character, std::string_view sprite);

  // Both carry the nickname of the character shown in the slot.
  Signal<const std::string&> SelectEvent, DeleteEvent;

 private:
  // Set by Fill, and kept while the slot is hidden.
  std::string _nickname;
};

// The five slots and six tiles are made once in Awake and then reused: a shorter list hides the
// spare slots instead of removing them.
class CharacterPanelManager : public Window {
 public:
  CharacterPanelManager(LobbyManager& lobby, Widget root);

  void Active();
  void UnActive();

  // LobbyManager registers these three as message handlers, so they run when the server answers
  // and not on a click.
  void LoadCharactersResponse(const LoadCharactersResponseMessage& response);
  void ClientManager_CharacterCreateResponseEvent(const CharacterCreateResponseMessage& response);
  void ClientManager_DeleteCharacteResponseEvent();

 private:
  void Awake() override;
  void Update() override;

  void LoadCharacters() const;
  void SelectCharacter(const std::string& name);
  void CharacterPanel_DeleteaEvent(const std::string& name);
  void NoOnClick() { _confirmation.Hide(); }
  void LogoutAction();

  void OpenCreatePanelOnClick();
  void CloseCharacterCreatePanelOnClick();
  void ShowCreatePanel(bool creating) const;
  void WeaponInfoSelected(ProfessionType type);
  bool CanCreate() const;
  void CreateCharacterOnClick();

  LobbyManager& _lobby;
  Widget _selectPanel = Find("selectPanel"), _createPanel = Find("createPanel"), _confirmation = Find("confirmation");
  TextField _name = Find("createPanel/name");
  Button _create = Find("create");
  // Null until Awake has run.
  Handle<LookPicker> _looks;
  std::vector<Handle<CharacterPanel>> _slots;
  std::vector<Handle<SelectWeaponInfo>> _tiles;
  // Empty from the opening of the create panel until a tile is clicked, which keeps the create
  // button disabled even when a name is typed.
  std::optional<ProfessionType> _selectedWeapon;
  // A deletion is out, and the list has not come back yet.
  bool _waiting = false;
};

}  // namespace morvane
