/*
 * Covers the town with a loading panel, draws its maps once that is gone, and runs its music from
 * the saved preferences.
 */
#include "client/world/town_scene.h"

#include "client/preferences.h"
#include "shared/model/constants.h"
#include "shared/model/zaver_scene_map_controller.h"

namespace morvane {

TownScene* TownScene::Of(World& world) {
  const auto* controller = ZaverSceneMapController::Singleton(world);
  return controller ? controller->Find<TownScene>() : nullptr;
}

void TownScene::Awake() {
  _loadingPanel = GetDisplay().Load("world/loading_screen");
  SetMusicVolume(Preferences(GetDisplay().Settings()).MusicVolume());
}

void TownScene::Start() { SetMusic(Preferences(GetDisplay().Settings()).IsOn(BaseConstants::BackgroundMusic, false)); }

void TownScene::OnDestroy() {
  CloseLoadingPanel();
  SetMusic(false);
}

void TownScene::SetMusic(bool on) {
  constexpr double kMusicDelay = 2;
  // Cancelling the pending start first means that switching off within the two seconds keeps the
  // music silent, and that switching on twice starts it once.
  _musicStart.Stop();
  GetDisplay().GetAudio().StopMusic();
  if (on) _musicStart = After(kMusicDelay, [this] { GetDisplay().GetAudio().PlayMusic("TownMusic"); });
}

void TownScene::Draw(Canvas& canvas) {
  // The maps stay undrawn until CloseLoadingPanel has destroyed the panel.
  if (_loadingPanel) return;
  for (const auto& map : GetWorld().Maps()) canvas.Draw(*map);
}

}  // namespace morvane
