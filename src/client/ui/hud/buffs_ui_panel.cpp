/*
 * Keeps an icon for each buff type and replaces it when that buff changes. SetupPlayer draws the
 * buffs already there and follows later changes through BuffsChanged. Each icon then runs on its
 * own, comparing its end with the network time.
 */
#include "client/ui/hud/buffs_ui_panel.h"

#include "client/ui/hud/action_slot.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

constexpr double kCountedSeconds = 5;
constexpr double kNameSeconds = 3;

class BuffUIIcon : public Window {
 public:
  BuffUIIcon(const Widget& icon, BuffType type, double end) : Window(icon), _end(end) {
    Image(Find("picture")).SetSprite(BuffTypeExtensions::GetIcon(type));
    _nameText.Write(BuffTypeExtensions::GetName(type));
    // A tap only sets the timer; Update shows the name until it runs out, and another tap starts
    // the three seconds again.
    Button(icon).AddListener([this] { _nameTime = kNameSeconds; });
  }

 private:
  void Update() override {
    const double left = _end - GetWorld().NetworkTime();
    // An expired icon hides itself without waiting for the buff's removal to be reported.
    if (left <= 0) return Hide();
    if (left <= kCountedSeconds) _timeLeftText.Write(CooldownText(left));
    _nameTime -= GetWorld().DeltaTime();
    _nameText.SetActive(_nameTime > 0);
  }

  Label _nameText = Find("name");
  Label _timeLeftText = Find("timeLeft");
  double _end;
  double _nameTime = 0;
};

}  // namespace

void BuffsUIPanel::SetupPlayer(Player& player) {
  for (const auto& [type, buff] : player.Buffs()) AddIcon(type, buff);
  player.BuffsChanged().Connect(
      *this, [this](SyncOperation operation, BuffType type, const BuffModel&, const BuffModel& buff) {
        if (operation == SyncOperation::Clear) return _icons.Clear();
        // The old icon goes first, or a renewed buff would show two.
        _activeBuffs[type].Destroy();
        if (operation != SyncOperation::Remove) AddIcon(type, buff);
      });
}

void BuffsUIPanel::AddIcon(BuffType type, const BuffModel& buff) {
  _activeBuffs[type] = Add<BuffUIIcon>(_icons.Add(), type, buff.start + buff.duration).Root();
}

}  // namespace morvane
