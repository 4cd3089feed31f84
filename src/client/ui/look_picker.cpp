/*
 * Gathers the looks of both sexes from the sprite index once, at construction, and then steps
 * through the list that _male picks by means of _index. Whatever changes either of the two ends in
 * Draw, which brings the preview and the sex buttons in line with them.
 */
#include "client/ui/look_picker.h"

#include <fmt/core.h>

#include "shared/model/collections.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

std::string PathOf(std::string_view look) { return fmt::format("{}/{}", BaseConstants::PlayerSpritesPath, look); }

std::vector<std::string> LooksOf(const SpriteIndex& sprites, std::string_view sex) {
  std::vector<std::string> looks;
  // The numbers must follow each other without a gap: with male_1, male_2 and male_4 the search
  // ends at male_3, and male_4 isn't listed.
  for (;;) {
    std::string look = fmt::format("{}_{}", sex, looks.size() + 1);
    if (!sprites.Find(PathOf(look))) return looks;
    looks.push_back(std::move(look));
  }
}

}  // namespace

LookPicker::LookPicker(Widget root)
    : Window(std::move(root)),
      _maleSprites(LooksOf(GetDisplay().Sprites(), "male")),
      _femaleSprites(LooksOf(GetDisplay().Sprites(), "female")) {
  OnClick("male", &LookPicker::MaleSelect);
  OnClick("female", &LookPicker::FemaleSprite);
  OnClick("previous", &LookPicker::PreviousSprite);
  OnClick("next", &LookPicker::NextSprite);
  Draw();
}

std::string LookPicker::GetSprite(std::string_view look) const {
  return PathOf(Contains(_maleSprites, look) || Contains(_femaleSprites, look) ? look : _maleSprites.front());
}

void LookPicker::Select(std::string_view look) {
  _male = look.starts_with('m');
  const auto found = std::ranges::find(Looks(), look);
  // From -1, NextSprite goes to 0, the first look, while PreviousSprite stays at -1.
  _index = found == Looks().end() ? -1 : found - Looks().begin();
  Draw();
}

void LookPicker::Reset() {
  _male = true;
  _index = 0;
  Draw();
}

void LookPicker::PreviousSprite() {
  if (_index > 0) --_index;
  Draw();
}

void LookPicker::NextSprite() {
  if (_index + 1 < std::ssize(Looks())) ++_index;
  Draw();
}

void LookPicker::SelectList(bool male) {
  // Pressing the button of the sex already chosen keeps the current look.
  if (std::exchange(_male, male) != male) _index = 0;
  Draw();
}

void LookPicker::Draw() const {
  Image(Find("preview")).SetSprite(HasLook() ? PathOf(Look()) : "");
  Button(Find("male")).SetSelected(_male);
  Button(Find("female")).SetSelected(!_male);
}

}  // namespace morvane
