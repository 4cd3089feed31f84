/*
 * Turns a kind and a value into words, colour, size and order, then lifts the text until its time
 * runs out. SetDefault starts a pooled text over; from then on Update moves it and counts its life
 * down, and Draw hands it to the canvas. The height comes from the world's clock while the life is
 * a sum of frame steps, so SetDefault has to reset both.
 */
#include "client/world/floating_text_controller.h"

#include <fmt/format.h>

#include "shared/model/custom_color.h"

namespace morvane {
namespace {

// The art's pixels for one step of a font size.
constexpr float kFontScale = 1.6f;

constexpr Color kRed{1, 0, 0};

}  // namespace

// Miss, Absorb, Parry and Block ignore the value. Rows that leave out the size and order get 14
// and 0 from TextDetails. For example, Critical with "25" gives "25 Crit!" in blue at size 16,
// order 0.
FloatingTextController::TextDetails FloatingTextController::GetTextDetails(FloatingValueType type,
                                                                           const std::string& value) {
  using enum FloatingValueType;
  // clang-format off
  switch (type) {
    case Normal:          return {value,              CustomColor::Orange};
    case Critical:        return {value + " Crit!",   CustomColor::Blue, 16};
    case Miss:            return {"Miss",             {1, 1, 1}};
    case Monster:         return {value,              kRed};
    case Experience:      return {value,              CustomColor::LightBlue, 14, 1};
    case LevelUp:         return {value,              CustomColor::Cyan, 22, 3};
    case Gold:            return {value,              CustomColor::Gold};
    case EnemyCritical:   return {value + " Crit!",   kRed, 16};
    case Skill:           return {value,              {1, 0, 1}, 16, 1};
    case Heal:            return {value,              {0, 1, 0}, 14, 2};
    case Bleeding:        return {value + " bleed!",  CustomColor::Crismon};
    case Reflect:         return {value,              CustomColor::Purple};
    case Poison:          return {value + " poison!", CustomColor::LightGreen};
    case Absorb:          return {"Absorb",           CustomColor::Cyan};
    case Parry:           return {"Parry",            CustomColor::Cyan};
    case Block:           return {"Block",            CustomColor::Cyan};
    case EnchantedAttack: return {value,              CustomColor::LightBlue, 16};
  }
  // clang-format on
  throw std::logic_error(fmt::format("No floating text has the kind {}", static_cast<int>(type)));
}

void FloatingTextController::SetDefault(const std::string& value, FloatingValueType type, Vec2 position) {
  _details = GetTextDetails(type, value);
  _timeToDestroy = kLifeSeconds;
  StartAt(position);
  SetActive(true);
}

// Leaves the remaining life alone: a text moved with 0.5 seconds left rises from the new place but
// still ends after 0.5 seconds.
void FloatingTextController::StartAt(Vec2 position) {
  _start = position;
  _startTime = GetWorld().Time();
  SetPosition(position);
}

// Computed from the start instead of added up frame by frame; 0.4 seconds after the start it
// stands 0.6 higher.
Vec2 FloatingTextController::Now() const {
  return _start + Vec2{0, static_cast<float>(GetWorld().Time() - _startTime) * kRiseSpeed};
}

// Uses the same scaled size as Draw, so a change to one must be made in the other.
Vec2 FloatingTextController::Extent() const {
  return TextExtent(_details.Text, static_cast<float>(_details.FontSize) * kFontScale);
}

void FloatingTextController::Update() {
  SetPosition(Now());
  _timeToDestroy -= GetWorld().DeltaTime();
  // Strictly below zero, to agree with IsRising, which still counts zero as rising.
  if (_timeToDestroy < 0) SetActive(false);
}

void FloatingTextController::Draw(Canvas& canvas) {
  canvas.Draw(TextDraw{.text = _details.Text,
                       .position = Position(),
                       .layer = DrawLayer::Texts,
                       .order = _details.SortingOrder,
                       .color = _details.Color,
                       .size = static_cast<float>(_details.FontSize) * kFontScale});
}

}  // namespace morvane
