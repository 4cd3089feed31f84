/*
 * Binds the switches and sliders of the options window to the device settings, so that a change is
 * stored as soon as it is made. The Bind methods run in the constructor: they first set each
 * control from the stored value and then add its listener. The movement choice is a group of three
 * toggles, for which ChooseMovement draws, stores and applies the new one.
 */
#include "client/ui/hud/options_ui_controller.h"

#include "client/preferences.h"
#include "client/world/client_player.h"
#include "client/world/town_scene.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

constexpr std::pair<JoystickType, std::string_view> kMovementToggles[] = {
    {JoystickType::Fixed, "fixedJoystickChoice"},
    {JoystickType::Floating, "floatingJoystickChoice"},
    {JoystickType::None, "pointAndClickChoice"},
};

}  // namespace

OptionsUIController::OptionsUIController() : BlockingWindow("hud/options", BlockSource::OptionPanel) {
  OnClick("logout", &OptionsUIController::LogoutOnClick);
  BindAudio();
  // Nothing is applied here; the choice is only stored.
  BindSwitch("healthBar", BaseConstants::HealthBar, false, [](bool) {});
  GetDisplay().IsTouch() ? BindMovement() : Find("joystickPanel").Hide();
}

void OptionsUIController::LogoutOnClick() {
  ClientPlayer* client = ClientPlayer::Of(GetWorld());
  // A press during a running countdown does nothing and leaves the panel open.
  if (!client || client->IsLogoutCouting()) return;
  client->ClientLogout();
  CloseAction();
}

void OptionsUIController::Update() {
  // Escape shows the panel without the lock; a window that takes the lock then is opened over it, and it gives way.
  const ClientPlayer* client = ClientPlayer::Of(GetWorld());
  if (client && client->IsBlocked() && client->Interactions().BlockSource != BlockSource::OptionPanel) Hide();
}

void OptionsUIController::HoldTouchControls(bool held) {
  ClientPlayer* client = ClientPlayer::Of(GetWorld());
  if (client && GetDisplay().IsTouch()) client->HoldTouchControls(held);
}

void OptionsUIController::BindAudio() {
  Audio& audio = GetDisplay().GetAudio();
  const Preferences chosen(GetDisplay().Settings());
  BindSwitch("sound", BaseConstants::Sound, true, [&audio](bool on) { audio.SetPaused(!on); });
  BindSwitch("music", BaseConstants::BackgroundMusic, true, [this](bool on) {
    // Without a town scene there is no music to switch, but the choice is already stored.
    if (TownScene* town = TownScene::Of(GetWorld())) town->SetMusic(on);
  });
  BindVolume("mainVolume", BaseConstants::MainVolume, chosen.MainVolume(),
             [&audio](float volume) { audio.SetMainVolume(volume); });
  BindVolume("musicVolume", BaseConstants::MusicVolume, chosen.MusicVolume(),
             [&audio](float volume) { audio.SetMusicVolume(volume); });
}

void OptionsUIController::BindSwitch(std::string_view name, const char* key, bool fallback,
                                     std::function<void(bool)> apply) {
  DeviceSettings& settings = GetDisplay().Settings();
  const Toggle toggle = Find(name);
  // The state is set before the listener is added, so drawing the stored choice neither writes it
  // back nor applies it.
  toggle.SetOn(Preferences(settings).IsOn(key, fallback));
  // The key is held as a pointer, so its text must outlive the toggle, as a constant's does.
  toggle.AddListener([&settings, key, apply = std::move(apply)](bool on) {
    settings.SetInt(key, on ? 1 : 0);
    apply(on);
  });
}

void OptionsUIController::BindVolume(std::string_view name, const char* key, float stored,
                                     std::function<void(float)> apply) {
  DeviceSettings& settings = GetDisplay().Settings();
  const Slider slider = Find(name);
  // Set before the listener is added, for the same reason as in BindSwitch.
  slider.SetValue(stored);
  slider.AddListener([&settings, key, apply = std::move(apply)](float volume) {
    settings.SetFloat(key, volume);
    apply(volume);
  });
}

void OptionsUIController::BindMovement() {
  ShowMovement(Preferences(GetDisplay().Settings()).Movement());
  // Switching the chosen one off chooses it again, so the choice is never empty.
  for (const auto& [type, name] : kMovementToggles) {
    Toggle(Find(name)).AddListener([this, type = type](bool) { ChooseMovement(type); });
  }
}

void OptionsUIController::ShowMovement(JoystickType chosen) {
  // Does not notify, as a normal change would call ChooseMovement again from within itself.
  for (const auto& [type, name] : kMovementToggles) Toggle(Find(name)).SetOnWithoutNotify(type == chosen);
}

void OptionsUIController::ChooseMovement(JoystickType chosen) {
  ShowMovement(chosen);
  DeviceSettings& settings = GetDisplay().Settings();
  // Point and click has a setting of its own, so the last joystick stays stored beside it:
  // Floating followed by None leaves Floating with the flag at 1, and choosing Fixed then stores
  // Fixed with 0.
  if (chosen != JoystickType::None) settings.SetInt(BaseConstants::JoystickType, static_cast<int>(chosen));
  settings.SetInt(BaseConstants::PointAndClickMovement, chosen == JoystickType::None ? 1 : 0);
  if (ClientPlayer* client = ClientPlayer::Of(GetWorld())) client->SetActiveJoystick(chosen);
}

}  // namespace morvane
