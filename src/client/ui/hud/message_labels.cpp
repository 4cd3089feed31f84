#include "client/ui/hud/message_labels.h"

namespace morvane {
namespace {

constexpr double kBannerSeconds = 4;
constexpr double kServerMessageSeconds = 20;
constexpr double kMessageSeconds = 10;

}  // namespace

void MessageLabels::ShowMapName(const std::string& regionName) {
  _fade.Stop();
  _mapNameText.Write(regionName);
  _banner.SetOpacity(1);
  _banner.Show();
  _fade = StartRoutine(FadeBanner());
}

Routine MessageLabels::FadeBanner() {
  co_await Seconds(kBannerSeconds);
  for (float opacity = 1; opacity >= 0; opacity -= GetWorld().DeltaTime()) {
    _banner.SetOpacity(opacity);
    co_await NextFrame();
  }
  _mapNameText.Write("");
  _banner.Hide();
}

void MessageLabels::ShowServerMessage(const std::string& message) {
  _banner.Hide();
  ShowFor(_serverMessage, message, kServerMessageSeconds);
}

void MessageLabels::ShowGameMessage(const std::string& message) { ShowFor(_gameMessage, message, kMessageSeconds); }

void MessageLabels::ShowErrorMessage(const std::string& message) { ShowFor(_errorMessage, message, kMessageSeconds); }

void MessageLabels::ShowFor(Line& line, const std::string& message, double seconds) {
  line.display.Stop();
  line.label.SetText(message);
  line.display = After(seconds, [&line] { line.label.Hide(); });
}

}  // namespace morvane
