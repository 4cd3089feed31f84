/*
 * Turns a skill or a draught into a picture, an amount and a cooldown text for Draw, which takes
 * an empty cooldown to mean that the slot is ready.
 */
#include "client/ui/hud/action_slot.h"

#include "shared/model/numbers.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

constexpr int kLargestAmountShown = 255;

}  // namespace

// With 0.3 seconds left this gives "0" and not an empty text, so the slot stays disabled until the
// time is up.
std::string CooldownText(double secondsLeft) { return secondsLeft > 0 ? std::to_string(RoundToInt(secondsLeft)) : ""; }

// Rounding twice can add a second: 2.46 becomes 2.5 and then 3, where CooldownText gives 2.
std::string SkillCooldownText(double secondsLeft) {
  return secondsLeft > 0 ? std::to_string(RoundToInt(Round(secondsLeft, 1))) : "";
}

ActionSlot::ActionSlot(const Widget& slot)
    : _button(slot.Find("button")),
      _icon(slot.Find("picture")),
      _amount(slot.Find("amount")),
      _cooldown(slot.Find("cooldown")) {}

void ActionSlot::DrawSkill(const Player& player, uint8_t skillId) const {
  const GameSkill* skill = player.Skills().Find(skillId);
  const SkillModel* model = SkillsData::Instance().Find(skillId);
  if (!skill || !model) return Draw("", "", "");
  Draw(SkillIconPath(*model), "", SkillCooldownText(skill->nextUse - player.NetworkTime()));
}

void ActionSlot::DrawDraught(std::string_view name, int amount, double secondsLeft) const {
  if (amount <= 0) return Draw("", "", "");
  Draw("ItemIcons/" + std::string(name), std::to_string(std::min(amount, kLargestAmountShown)),
       CooldownText(secondsLeft));
}

void ActionSlot::Draw(std::string_view sprite, std::string_view amount, std::string_view cooldown) const {
  // An empty slot has no cooldown either, so its button is enabled. The amount gives way to the
  // cooldown while that runs.
  const bool isReady = cooldown.empty();
  _icon.SetSprite(sprite);
  _icon.SetColor(isReady ? Color{} : HalfInvisible({}));
  _amount.Write(isReady ? amount : "");
  _cooldown.Write(cooldown);
  _button.SetEnabled(isReady);
}

}  // namespace morvane
