#include "client/ui/hud/status_displays.h"

#include <fmt/format.h>

#include "client/ui/player_display.h"
#include "client/world/client_player.h"
#include "shared/player/player.h"

namespace morvane {

// Drawn every frame, since the maxima also move with levels, attributes and equipment.
void HealthManaUIController::Update() {
  BaseUIController::Update();
  const Player* player = GetPlayer();
  if (!player) return;
  _hpBar.SetFill(player->ProcHp());
  _hpBar.SetText(fmt::format("{}/{}", std::max(0, player->Hp()), player->MaxHp()));
  _manaBar.SetFill(player->ProcMana());
  _manaBar.SetText(fmt::format("{}/{}", player->Mana(), player->MaxMana()));
  _nickname.Write(player->Nickname());
  _level.Write(std::to_string(player->Level()));
  DrawPortrait(_portrait, *player);
  // Over an open window it takes less room, and leaves the window's first row free.
  const ClientPlayer* client = ClientPlayer::Of(GetWorld());
  Root().Set("compact", client && client->IsBlocked());
}

void ExperienceBarUIController::Update() {
  BaseUIController::Update();
  if (!GetPlayer()) return;
  const LevelProgress progress = LevelProgress::Of(*GetPlayer());
  _experienceBar.SetFill(progress.Share());
  _experienceBar.SetText(fmt::format("{}%", progress.span > 0 ? progress.gained * 100 / progress.span : 0));
}

void RespawnUIController::Awake() {
  OnClick("respawn", &RespawnUIController::Respawn);
  Show();
}

void RespawnUIController::Update() {
  BaseUIController::Update();
  if (GetPlayer()) _panel.SetActive(GetPlayer()->IsDead());
}

void RespawnUIController::Respawn() {
  if (GetPlayer()) GetPlayer()->CmdRespawn();
}

}  // namespace morvane
