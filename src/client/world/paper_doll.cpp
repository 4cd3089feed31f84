/*
 * Builds the body sprite from the player's state, lets the weapon, offhand and wings follow it,
 * and draws the layers from back to front. Lunge only records a time; Draw turns that into a shift
 * of the body, which the layers take over because they are derived from the finished body.
 */
#include "client/world/paper_doll.h"

#include <numbers>

#include <fmt/format.h>

#include "shared/player/player.h"

namespace morvane {

PaperDoll::PaperDoll(Player& player)
    : View(player),
      _player(player),
      _weapon(GetDisplay(), player),
      _offhand(GetDisplay(), player),
      _wings(GetDisplay(), player) {}

// A winged player never takes steps and keeps the standing pose.
bool PaperDoll::IsWalking() const {
  const Status status = _player.Status();
  return status != Status::IDLE && status != Status::DEAD && status != Status::TRADING && _player.Wings().IsEmpty();
}

int PaperDoll::BodyFrame() const {
  constexpr int kStride[] = {0, 1, 2, 1};
  constexpr double kStepsASecond = 9;
  // Pose 1 is the standing one and is passed twice per cycle. At an age of 0.5 seconds, 4.5 steps
  // truncate to 4, which wraps to entry 0 and gives pose 0.
  const int pose = IsWalking() ? kStride[static_cast<int64_t>(Age() * kStepsASecond) % std::size(kStride)] : 1;
  return FirstFrame(WingsAnimation::GetDirection2(_player.LookDirection())) + pose;
}

void PaperDoll::Draw(Canvas& canvas) {
  constexpr double kLungeSeconds = 0.22;
  constexpr float kLungeReach = 0.18f;
  const Vec2 feet = _player.Position();
  if (!canvas.InView(feet, 2)) return;
  if (_player.IsDead()) return canvas.Draw(Standing(FindSprite("Images/Grave"), 0, feet));

  const Vec2 look = _player.LookDirection();
  const bool winged = !_player.Wings().IsEmpty();
  // Half a sine wave: zero at the start, full reach after 0.11 seconds, back to zero at 0.22,
  // where the cap holds it. The initial start of -1 means no lunge shows at time zero.
  const double lunge = std::sin(std::min((Now() - _lungeStart) / kLungeSeconds, 1.0) * std::numbers::pi);
  SpriteDraw body = Standing(nullptr, 0, feet);
  body.sprite = FindSprite(
      fmt::format("Animations/Players/{0}{1}/{0}{1}", _player.PlayerSpriteName(), winged ? "_with_wings" : ""));
  body.frame = BodyFrame();
  body.position += Vec2{0, Lift()} + look * (kLungeReach * static_cast<float>(lunge));

  const bool isBow = _player.ActiveWeapon().WeaponType() == WeaponType::Bow;
  std::pair<int, SpriteDraw> layers[] = {{WingsAnimation::GetOrder(look), _wings.Follow(body, Age())},
                                         {WeaponSubAnimation::GetOrder(look, isBow), _weapon.Follow(body)},
                                         {OffhandSubAnimation::GetOrder(look), _offhand.Follow(body)},
                                         {0, body}};
  // The body has order 0, so negative orders fall behind it; equal orders keep the sequence listed
  // above.
  std::ranges::stable_sort(layers, {}, &std::pair<int, SpriteDraw>::first);
  // Placed at the feet without lift or lunge, so it stays on the ground beneath a raised body.
  if (winged) canvas.Draw(SpriteDraw{FindSprite("Images/Shadow"), 0, feet, DrawLayer::Floor});
  // One's own hero, fighting at the feet of something tall, must not vanish behind it.
  constexpr Vec2 kBody{0.7f, 1.3f};
  if (_player.IsLocalPlayer())
    canvas.KeepInSight({feet.x - kBody.x / 2, body.position.y, kBody.x, kBody.y}, body.order);
  for (const auto& [order, layer] : layers) {
    if (layer.sprite) canvas.Draw(layer);
  }
}

}  // namespace morvane
