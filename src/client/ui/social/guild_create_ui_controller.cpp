/*
 * Leads the player from an introduction to a name field, asks the server for the guild and closes
 * without waiting for the answer. The result comes later as a guild update, so the founding flag
 * carries the request past the closing of the dialog. The name is checked again at each change,
 * and that one result governs both the Next button and the action behind it.
 */
#include "client/ui/social/guild_create_ui_controller.h"

#include "client/world/town_figure.h"
#include "shared/model/guild_texts.h"
#include "shared/player/player.h"

namespace morvane {

GuildCreateUIController::GuildCreateUIController() : BlockingWindow("social/guild_master", BlockSource::GuildCreate) {
  OnClick("create", [this] {
    ShowPage("namePage");
    _nameInput.Focus();
  });
  OnClick("next", &GuildCreateUIController::NextAction);
  _nameInput.AddListener([this](const std::string& name) { CheckName(name); });
  if (Player* player = GetPlayer()) {
    player->GuildUpdateCallback.Connect(*this, [this](const GameGuild&) {
      // The order matters: while the player is in no guild, the test stops before the exchange and
      // the flag stays up. The first update with a guild takes it down, so later updates emit
      // nothing.
      if (GetPlayer()->InGuild() && std::exchange(_founding, false)) FoundedEvent.Emit();
    });
  }
}

void GuildCreateUIController::Open(const Player& player) {
  _nameInput.SetText("");
  CheckName("");
  // CheckName leaves the error alone for a blank name, so a message from the last visit has to be
  // wiped here.
  _error.Write("");
  ShowPage(player.InGuild() ? "memberPage" : "introPage");
  ShowBlocking();
}

void GuildCreateUIController::ShowPage(std::string_view page) const {
  for (const std::string_view each : {"introPage", "namePage", "memberPage"}) Find(each).SetActive(each == page);
}

void GuildCreateUIController::CheckName(const std::string& name) {
  _isNameValid = IsValidGuildName(name);
  Find("next").SetEnabled(_isNameValid);
  if (!IsBlank(name)) _error.Write(_isNameValid ? "" : "Invalid guild name");
}

void GuildCreateUIController::NextAction() {
  if (!_isNameValid || !GetPlayer()) return;
  GetPlayer()->CmdCreateGuild(_nameInput.Text());
  _founding = true;
  CloseAction();
}

GuildMastetController::GuildMastetController(GuildCreateUIController& dialog) : Component(dialog) {
  TownFigure::Clicked(GetWorld(), "GuildMaster").Connect(*this, [this, &dialog] {
    if (!dialog.IsShown()) dialog.Open(*Player::LocalPlayer(GetWorld()));
  });
}

}  // namespace morvane
