// The client's part of the town's scene: its maps, its music, and the panel that covers it until the player is there.
#pragma once

#include "client/world/view.h"

namespace morvane {

class TownScene : public View {
 public:
  explicit TownScene(SceneObject& controller) : View(controller) {}
  // None outside that scene.
  static TownScene* Of(World& world);

  void SetMusic(bool on);
  void SetMusicVolume(float value) { GetDisplay().GetAudio().SetMusicVolume(value); }
  void CloseLoadingPanel() { _loadingPanel.Destroy(); }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Draw(Canvas& canvas) override;

  Widget _loadingPanel;
  RoutineHandle _musicStart;
};

}  // namespace morvane
