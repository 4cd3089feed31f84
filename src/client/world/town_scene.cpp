#include "client/world/town_scene.h"

#include "shared/model/constants.h"
#include "shared/model/zaver_scene_map_controller.h"

namespace morvane {

TownScene* TownScene::Of(World& world) {
  const auto* controller = ZaverSceneMapController::Singleton(world);
  return controller ? controller->Find<TownScene>() : nullptr;
}

void TownScene::Awake() {
  constexpr float kUsualMusicVolume = 0.3f;
  _loadingPanel = GetDisplay().Load("world/LoadingScreen");
  const DeviceSettings& settings = GetDisplay().Settings();
  SetMusicVolume(settings.GetFloat(BaseConstants::MusicVolume, kUsualMusicVolume));
}

void TownScene::Start() { SetMusic(GetDisplay().Settings().GetInt(BaseConstants::BackgroundMusic) == 1); }

void TownScene::OnDestroy() {
  CloseLoadingPanel();
  SetMusic(false);
}

void TownScene::SetMusic(bool on) {
  constexpr double kMusicDelay = 2;
  _musicStart.Stop();
  GetDisplay().GetAudio().StopMusic();
  if (on) _musicStart = After(kMusicDelay, [this] { GetDisplay().GetAudio().PlayMusic("TownMusic"); });
}

void TownScene::Draw(Canvas& canvas) {
  if (_loadingPanel) return;
  for (const auto& map : GetWorld().Maps()) canvas.Draw(*map);
}

}  // namespace morvane
