#include "client/ui/hud/options_ui_controller.h"

#include "client/ui/hud/player_access.h"
#include "client/world/town_scene.h"

namespace morvane {
namespace {

constexpr float kUsualMainVolume = 0.5f;
constexpr float kUsualMusicVolume = 0.3f;

constexpr std::pair<JoystickType, std::string_view> kMovementToggles[] = {
    {JoystickType::Fixed, "fixedJoystickChoice"},
    {JoystickType::Floating, "floatingJoystickChoice"},
    {JoystickType::None, "pointAndClickChoice"},
};

}  // namespace

OptionsUIController::OptionsUIController() : Window("hud/options") {
  OnClick("close", &OptionsUIController::CloseAction);
  OnClick("logout", &OptionsUIController::LogoutOnClick);
  BindAudio();
  BindSwitch("healthBar", BaseConstants::HealthBar, 0, [](bool) {});
  GetDisplay().IsTouch() ? BindMovement() : Find("joystickPanel").Hide();
}

void OptionsUIController::CloseAction() {
  BlockLocalPlayer(GetWorld(), BlockSource::OptionPanel, false);
  Hide();
}

void OptionsUIController::LogoutOnClick() {
  ClientPlayer* client = ClientPlayer::Of(GetWorld());
  if (!client || client->IsLogoutCouting()) return;
  client->ClientLogout();
  CloseAction();
}

void OptionsUIController::BindAudio() {
  Audio& audio = GetDisplay().GetAudio();
  BindSwitch("sound", BaseConstants::Sound, 1, [&audio](bool on) { audio.SetPaused(!on); });
  BindSwitch("music", BaseConstants::BackgroundMusic, 1, [this](bool on) {
    if (TownScene* town = TownScene::Of(GetWorld())) town->SetMusic(on);
  });
  BindVolume("mainVolume", BaseConstants::MainVolume, kUsualMainVolume,
             [&audio](float volume) { audio.SetMainVolume(volume); });
  BindVolume("musicVolume", BaseConstants::MusicVolume, kUsualMusicVolume,
             [&audio](float volume) { audio.SetMusicVolume(volume); });
}

void OptionsUIController::BindSwitch(std::string_view name, const char* key, int fallback,
                                     std::function<void(bool)> apply) {
  DeviceSettings& settings = GetDisplay().Settings();
  const Toggle toggle = Find(name);
  toggle.SetOn(settings.GetInt(key, fallback) == 1);
  toggle.AddListener([&settings, key, apply = std::move(apply)](bool on) {
    settings.SetInt(key, on ? 1 : 0);
    apply(on);
  });
}

void OptionsUIController::BindVolume(std::string_view name, const char* key, float fallback,
                                     std::function<void(float)> apply) {
  DeviceSettings& settings = GetDisplay().Settings();
  const Slider slider = Find(name);
  slider.SetValue(settings.GetFloat(key, fallback));
  slider.AddListener([&settings, key, apply = std::move(apply)](float volume) {
    settings.SetFloat(key, volume);
    apply(volume);
  });
}

void OptionsUIController::BindMovement() {
  const DeviceSettings& settings = GetDisplay().Settings();
  ShowMovement(settings.GetInt(BaseConstants::PointAndClickMovement) == 1
                   ? JoystickType::None
                   : JoystickType{settings.GetInt(BaseConstants::JoystickType)});
  // Switching the chosen one off chooses it again, so the choice is never empty.
  for (const auto& [type, name] : kMovementToggles) {
    Toggle(Find(name)).AddListener([this, type = type](bool) { ChooseMovement(type); });
  }
}

void OptionsUIController::ShowMovement(JoystickType chosen) {
  for (const auto& [type, name] : kMovementToggles) Toggle(Find(name)).SetOnWithoutNotify(type == chosen);
}

void OptionsUIController::ChooseMovement(JoystickType chosen) {
  ShowMovement(chosen);
  DeviceSettings& settings = GetDisplay().Settings();
  if (chosen != JoystickType::None) settings.SetInt(BaseConstants::JoystickType, static_cast<int>(chosen));
  settings.SetInt(BaseConstants::PointAndClickMovement, chosen == JoystickType::None ? 1 : 0);
  if (ClientPlayer* client = ClientPlayer::Of(GetWorld())) client->SetActiveJoystick(chosen);
}

}  // namespace morvane
