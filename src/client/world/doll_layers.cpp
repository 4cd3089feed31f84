/*
 * Works out, for each frame of a player's body, how the weapon, off hand and wings are drawn with
 * it. Each Follow starts from the body's own SpriteDraw and changes only what differs, so place
 * and scale carry over. The static functions turn the look direction into a side, a frame or a
 * drawing order, and they treat diagonals differently on purpose of the two bounds below.
 */
#include "client/world/doll_layers.h"

#include <fmt/format.h>

#include "platform/gui/display.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// A diagonal's components are 0.70711: just above the one bound, and just below the other.
constexpr float kUnderDiagonal = 0.7071f;
constexpr float kOverDiagonal = 0.7072f;

constexpr float kLowestHover = 0.25f;
constexpr float kHighestHover = 0.35f;
constexpr float kHoverSpeed = 0.25f;
constexpr float kMirroredShift = 0.042f;

// By Direction.
constexpr const char* kDirectionNames[] = {"bottom", "left", "top", "right", "bottom"};
// Bottom has frames 0 to 2, left 3 to 5, right 6 to 8 and top 9 to 11; `none` counts as bottom.
constexpr int kFirstFrames[] = {0, 3, 9, 6, 0};

}  // namespace

int FirstFrame(Direction direction) { return kFirstFrames[static_cast<int>(direction)]; }

// No diagonal passes the bound, so each of them counts as bottom, even up and to the right.
Direction OffhandSubAnimation::GetDirection(Vec2 look) {
  if (look.x > kOverDiagonal) return Direction::right;
  if (look.y > kOverDiagonal) return Direction::top;
  return look.x < -kOverDiagonal ? Direction::left : Direction::bottom;
}

Direction WingsAnimation::GetDirection2(Vec2 look) {
  if (std::abs(look.x) > kOverDiagonal) return look.x > 0 ? Direction::right : Direction::left;
  return look.y > 0 ? Direction::top : Direction::bottom;
}

// Of the eight directions, the three downward ones put any weapon in front. Straight left adds the
// bow and straight right the others; the remaining ones put it behind.
int WeaponSubAnimation::GetOrder(Vec2 look, bool isBow) {
  const auto [x, y] = std::pair(look.x, look.y);
  const bool bowInFront =
      (y < 0 && x < kUnderDiagonal) || (x < 0 && y < kUnderDiagonal) || (y < -kUnderDiagonal && x > 0);
  const bool otherInFront = y >= 0 ? x > kOverDiagonal : x >= -kOverDiagonal;
  return (isBow ? bowInFront : otherInFront) ? 1 : -1;
}

int OffhandSubAnimation::GetOrder(Vec2 look) { return WeaponSubAnimation::GetOrder({-look.x, look.y}, false); }

int OffhandSubAnimation::GetSpriteNumber(int number, Direction direction) {
  const int first = FirstFrame(direction);
  // A diagonal can bring a frame from outside the three, since the body reckons its side
  // otherwise; it is kept as it is.
  if (number < first || number > first + 2) return number;
  const bool sideways = direction == Direction::left || direction == Direction::right;
  // Mirroring swaps left and right, so left's 3, 4, 5 become 8, 7, 6 of the right. Facing bottom,
  // 0, 1, 2 become 2, 1, 0.
  return sideways ? 11 - number : 2 * first + 2 - number;
}

SpriteDraw SubAnimation::Holding(const GameItem& item, SpriteDraw body) const {
  if (item.IsEmpty() || !_player.CanEquip(item)) return {};
  body.sprite = _display.FindSprite(fmt::format("Paperdolls/{}", item.Name()));
  const auto rarity = RarityType::Find(item.rarity);
  if (rarity && *rarity != RarityType::Normal) body.outline = rarity->GetRarityColor();
  return body;
}

SpriteDraw WeaponSubAnimation::Follow(const SpriteDraw& body) const { return Holding(_player.ActiveWeapon(), body); }

SpriteDraw OffhandSubAnimation::Follow(const SpriteDraw& body) const {
  SpriteDraw layer = Holding(_player.ActiveOffhand(), body);
  if (!layer.sprite || !_player.ActiveOffhand().IsWeapon()) return layer;
  layer.mirrored = true;
  layer.position.x -= kMirroredShift;
  layer.frame = GetSpriteNumber(body.frame, GetDirection(_player.LookDirection()));
  return layer;
}

// A triangle wave with a period of 0.8 seconds: 0.25 at 0, 0.35 at 0.4 and 0.25 again at 0.8. The
// dead lie on the ground.
float WingsAnimation::Lift(double seconds) const {
  constexpr float kSpan = kHighestHover - kLowestHover;
  if (_player.Wings().IsEmpty() || _player.IsDead()) return 0;
  return kHighestHover - std::abs(static_cast<float>(std::fmod(seconds * kHoverSpeed, 2 * kSpan)) - kSpan);
}

SpriteDraw WingsAnimation::Follow(SpriteDraw body, double seconds) const {
  if (_player.Wings().IsEmpty()) return {};
  const char* side = kDirectionNames[static_cast<int>(GetDirection2(_player.LookDirection()))];
  body.sprite = _display.FindSprite(fmt::format("Sprites/Wings/{}/{}", _player.Wings().Name(), side));
  body.frame = body.sprite ? body.sprite->FrameAt(seconds) : 0;
  return body;
}

}  // namespace morvane
