/*
 * Stacks items upwards from a starting height and reports the space they took as one plate. The
 * cursor _top climbs with most additions, while _halfWidth and _reach only grow and _bottom stays
 * put. The destructor passes the resulting rectangle, with the index of the first item, to the
 * canvas. A plate should therefore live only while its own items are being drawn.
 */
#include "client/world/name_plate.h"

#include <limits>

#include "client/world/client_player.h"
#include "client/world/player_targeting.h"
#include "platform/gui/display.h"
#include "shared/entities/game_entity.h"

namespace morvane {
namespace {

constexpr float kBarHeight = 0.085f;
constexpr float kBarRoom = 0.13f;
constexpr float kSmallText = 14;
constexpr Color kCastingColor = Color::FromBytes(246, 194, 60);

}  // namespace

// _bottom and _reach are initialised from _top, so _top must stay declared before them in the
// class.
NamePlate::NamePlate(Display& display, Vec2 feet, float height, bool onTop)
    : _display(display),
      _canvas(display.GetCanvas()),
      _top(feet + Vec2{0, height}),
      _order(onTop ? std::numeric_limits<int>::max() : DepthOrder(feet.y)),
      _firstItem(_canvas.Items().size()),
      _bottom(_top.y),
      _reach(_top.y) {}

NamePlate::~NamePlate() {
  // A width of zero means that nothing widened the plate, as when it is empty or holds only a
  // bubble; no rectangle is reported then.
  if (_halfWidth > 0)
    _canvas.Plate({_top.x - _halfWidth, _bottom, 2 * _halfWidth, std::max(_top.y, _reach) - _bottom}, _firstItem,
                  _order);
}

void NamePlate::Widen(float width) { _halfWidth = std::max(_halfWidth, width / 2); }

// Remembers the bar's left end for AddLevel, which must therefore come after the health bar and
// before a casting bar, since that passes through here too.
void NamePlate::AddHealthBar(float fill, Color color, float width) {
  const Vec2 middle = _top + Vec2{0, kBarRoom / 2};
  _canvas.Draw(BarDraw{.position = middle, .size = {width, kBarHeight}, .fill = fill, .color = color, .order = _order});
  _barLeft = middle - Vec2{width / 2, 0};
  Widen(width);
  _top.y += kBarRoom;
}

void NamePlate::AddLevel(int level) {
  constexpr float kDigitWidth = 0.12f;
  const std::string digits = std::to_string(level);
  const Vec2 beside{-0.08f - kDigitWidth * static_cast<float>(digits.size()) / 2, -0.12f};
  // The plate is symmetrical about its middle, so the room needed on the left is doubled. With a
  // 0.9 bar and level 12, the digits reach 0.45 + 0.2 + 0.12 = 0.77 to the left, giving a width of
  // 1.54.
  Widen(2 * (_top.x - _barLeft.x - beside.x + kDigitWidth * static_cast<float>(digits.size()) / 2));
  _canvas.Draw(TextDraw{.text = digits,
                        .position = _barLeft + beside,
                        .order = _order,
                        .color = Color::FromBytes(246, 220, 134),
                        .size = kSmallText});
}

void NamePlate::AddLine(std::string text, Color color, float size, const Sprite* icon, Color iconTint) {
  constexpr float kLineSpacing = 1.15f;
  const Vec2 extent = TextExtent(text, size);
  // An icon is taken to be as wide as the text size.
  Widen(extent.x + (icon ? size / kPixelsPerUnit : 0));
  // The next line stands closer than a line's letters are high.
  _reach = std::max(_reach, _top.y + extent.y);
  _canvas.Draw(TextDraw{std::move(text), _top, DrawLayer::Plates, _order, color, size, {}, icon, iconTint});
  _top.y += kLineSpacing * size / kPixelsPerUnit;
}

void NamePlate::AddIcons(std::span<const std::string> paths) {
  constexpr float kSide = 0.31f;
  // Also keeps size() - 1 below from wrapping around.
  if (paths.empty()) return;
  // Centres the row: with three icons the first stands 0.31 left of the middle.
  Vec2 place = _top + Vec2{-kSide * static_cast<float>(paths.size() - 1) / 2, kSide / 2 + 0.03f};
  Widen(kSide * static_cast<float>(paths.size()));
  for (const std::string& path : paths) {
    _canvas.Draw(SpriteDraw{_display.FindSprite(path), 0, place, DrawLayer::Plates, _order, false, 0, kSide});
    place.x += kSide;
  }
  _top.y += kSide + 0.05f;
}

void NamePlate::AddCastingBar(const GameEntity& entity) {
  if (!entity.Casting()) return;
  const double start = entity.CastingSkillStart();
  _top.y += 0.05f;
  // The share of the cast that has passed: one running from 10 to 14 is a quarter full at 11.
  AddHealthBar(static_cast<float>((entity.NetworkTime() - start) / (entity.CastingSkillEnd() - start)), kCastingColor,
               1.2f);
  AddLine(entity.CastingSkillName(), kCastingColor, kSmallText);
}

// Neither moves the cursor nor widens the plate, so anything added afterwards would start at the
// same height.
void NamePlate::AddBubble(std::string text) {
  _canvas.Draw(TextDraw{std::move(text), _top, DrawLayer::Texts, -1, {}, 16, TextDraw::Style::Bubble});
}

float HealthShare(const GameEntity& entity) {
  // The maximum is taken as at least 1, which avoids dividing by zero.
  return static_cast<float>(entity.Hp()) / static_cast<float>(std::max(entity.MaxHealthPoints(), 1));
}

void DrawTargetMarker(Canvas& canvas, const GameEntity& entity, float bodyWidth) {
  const ClientPlayer* local = ClientPlayer::Of(entity.GetWorld());
  if (!local || !local->Targeting().IsMarked(entity)) return;
  const Color color = entity.IsPlayer() ? Color::FromBytes(255, 240, 160) : Color::FromBytes(235, 60, 45);
  canvas.Draw(RingDraw{entity.Position(), bodyWidth / 2 + 0.25f, color});
}

}  // namespace morvane
