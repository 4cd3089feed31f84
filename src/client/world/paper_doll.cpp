#include "client/world/paper_doll.h"

#include <numbers>

#include <fmt/format.h>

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
constexpr int kFirstFrames[] = {0, 3, 9, 6, 0};

}  // namespace

Direction GetDirection(Vec2 look) {
  if (look.x > kOverDiagonal) return Direction::right;
  if (look.y > kOverDiagonal) return Direction::top;
  return look.x < -kOverDiagonal ? Direction::left : Direction::bottom;
}

Direction GetDirection2(Vec2 look) {
  if (std::abs(look.x) > kOverDiagonal) return look.x > 0 ? Direction::right : Direction::left;
  return look.y > 0 ? Direction::top : Direction::bottom;
}

int WeaponOrder(Vec2 look, bool isBow) {
  const auto [x, y] = std::pair(look.x, look.y);
  const bool bowInFront =
      (y < 0 && x < kUnderDiagonal) || (x < 0 && y < kUnderDiagonal) || (y < -kUnderDiagonal && x > 0);
  const bool otherInFront = y >= 0 ? x > kOverDiagonal : x >= -kOverDiagonal;
  return (isBow ? bowInFront : otherInFront) ? 1 : -1;
}

int OffhandOrder(Vec2 look) { return WeaponOrder({-look.x, look.y}, false); }

int GetSpriteNumber(int number, Direction direction) {
  const int first = kFirstFrames[static_cast<int>(direction)];
  if (number < first || number > first + 2) return number;
  const bool sideways = direction == Direction::left || direction == Direction::right;
  return sideways ? 11 - number : 2 * first + 2 - number;
}

PaperDoll::PaperDoll(Player& player) : View(player), _player(player) {}

float PaperDoll::Lift() const {
  constexpr float kSpan = kHighestHover - kLowestHover;
  if (_player.Wings().IsEmpty() || _player.IsDead()) return 0;
  return kHighestHover - std::abs(static_cast<float>(std::fmod(Age() * kHoverSpeed, 2 * kSpan)) - kSpan);
}

bool PaperDoll::IsWalking() const {
  const Status status = _player.Status();
  return status != Status::IDLE && status != Status::DEAD && status != Status::TRADING && _player.Wings().IsEmpty();
}

int PaperDoll::BodyFrame() const {
  constexpr int kStride[] = {0, 1, 2, 1};
  constexpr double kStepsASecond = 9;
  const int pose = IsWalking() ? kStride[static_cast<int64_t>(Age() * kStepsASecond) % std::size(kStride)] : 1;
  return kFirstFrames[static_cast<int>(GetDirection2(_player.LookDirection()))] + pose;
}

SpriteDraw PaperDoll::HeldLayer(const GameItem& item, SpriteDraw body) const {
  if (item.IsEmpty() || !_player.CanEquip(item)) return {};
  body.sprite = FindSprite(fmt::format("Paperdolls/{}", item.Name()));
  const auto rarity = RarityType::Find(item.rarity);
  if (rarity && *rarity != RarityType::Normal) body.outline = rarity->GetRarityColor();
  return body;
}

SpriteDraw PaperDoll::OffhandLayer(const SpriteDraw& body) const {
  SpriteDraw layer = HeldLayer(_player.ActiveOffhand(), body);
  if (!layer.sprite || !_player.ActiveOffhand().IsWeapon()) return layer;
  layer.mirrored = true;
  layer.position.x -= kMirroredShift;
  layer.frame = GetSpriteNumber(body.frame, GetDirection(_player.LookDirection()));
  return layer;
}

SpriteDraw PaperDoll::WingsLayer(SpriteDraw body) const {
  if (_player.Wings().IsEmpty()) return {};
  const char* side = kDirectionNames[static_cast<int>(GetDirection2(_player.LookDirection()))];
  body.sprite = FindSprite(fmt::format("Sprites/Wings/{}/{}", _player.Wings().Name(), side));
  body.frame = body.sprite ? body.sprite->FrameAt(Age()) : 0;
  return body;
}

void PaperDoll::Draw(Canvas& canvas) {
  constexpr double kLungeSeconds = 0.22;
  constexpr float kLungeReach = 0.18f;
  const Vec2 feet = _player.Position();
  if (!canvas.InView(feet, 2)) return;
  if (_player.IsDead()) return canvas.Draw(Standing(FindSprite("Images/Grave"), 0, feet));

  const Vec2 look = _player.LookDirection();
  const bool winged = !_player.Wings().IsEmpty();
  const double lunge = std::sin(std::min((Now() - _lungeStart) / kLungeSeconds, 1.0) * std::numbers::pi);
  SpriteDraw body = Standing(nullptr, 0, feet);
  body.sprite = FindSprite(
      fmt::format("Animations/Players/{0}{1}/{0}{1}", _player.PlayerSpriteName(), winged ? "_with_wings" : ""));
  body.frame = BodyFrame();
  body.position += Vec2{0, Lift()} + look * (kLungeReach * static_cast<float>(lunge));

  const GameItem& weapon = _player.ActiveWeapon();
  // The wings are outermost on whichever side they are.
  std::pair<int, SpriteDraw> layers[] = {
      {GetDirection2(look) == Direction::top ? 2 : -2, WingsLayer(body)},
      {WeaponOrder(look, weapon.WeaponType() == WeaponType::Bow), HeldLayer(weapon, body)},
      {OffhandOrder(look), OffhandLayer(body)},
      {0, body}};
  std::ranges::stable_sort(layers, {}, &std::pair<int, SpriteDraw>::first);
  if (winged) canvas.Draw(SpriteDraw{FindSprite("Images/Shadow"), 0, feet, DrawLayer::Floor});
  for (const auto& [order, layer] : layers) {
    if (layer.sprite) canvas.Draw(layer);
  }
}

}  // namespace morvane
