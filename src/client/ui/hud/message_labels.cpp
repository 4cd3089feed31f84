/*
 * Shows the region banner, which a routine fades out, and three timed messages, which are placed
 * anew in each frame while one is shown.
 */
#include "client/ui/hud/message_labels.h"

namespace morvane {
namespace {

constexpr double kBannerSeconds = 4;
constexpr double kServerMessageSeconds = 20;
constexpr double kMessageSeconds = 10;

// The layout's own placing of its columns.
struct Columns : Widget {
  explicit Columns(const Widget& root) : Widget(root) {}
  void Place() const { Call("place"); }
};

}  // namespace

MessageLabels::MessageLabels(Widget banner)
    : Window("hud/messages"),
      _banner(std::move(banner)),
      _serverMessage(*this, Find("serverMessage"), kServerMessageSeconds),
      _gameMessage(*this, Find("gameMessage"), kMessageSeconds),
      _errorMessage(*this, Find("errorMessage"), kMessageSeconds) {}

void MessageLabels::Update() {
  for (const char* message : {"serverMessage", "gameMessage", "errorMessage"}) {
    if (Find(message).IsShown()) return Columns(Root()).Place();
  }
}

void MessageLabels::ShowMapName(const std::string& regionName) {
  // An older fade left running would dim and hide the new name too early.
  _fade.Stop();
  _mapNameText.Write(regionName);
  _banner.SetOpacity(1);
  _banner.Show();
  _fade = StartRoutine(FadeBanner());
}

Routine MessageLabels::FadeBanner() {
  co_await Seconds(kBannerSeconds);
  // The opacity falls by the frame's time, so the way from 1 to 0 takes about a second at any
  // frame rate.
  for (float opacity = 1; opacity >= 0; opacity -= GetWorld().DeltaTime()) {
    _banner.SetOpacity(opacity);
    co_await NextFrame();
  }
  _mapNameText.Write("");
  _banner.Hide();
}

void MessageLabels::ShowServerMessage(const std::string& message) {
  // A fade still running only changes the opacity and hides again, so the banner stays hidden.
  _banner.Hide();
  _serverMessage.Show(message);
}

}  // namespace morvane
