// Steps through the body looks with the four buttons "male", "female", "previous" and "next", showing each in
// "preview".
#pragma once

#include <string>
#include <vector>

#include "platform/gui/window.h"

namespace morvane {

class LookPicker : public Window {
 public:
  explicit LookPicker(Widget root);

  // A name that is none of ours shows no picture, and stands before the first look of its list.
  void Select(std::string_view look);
  // Back to the first male look, as when the picker was made.
  void Reset();
  bool HasLook() const { return _index >= 0; }
  // The name that a character stores: "male_" or "female_" and a number counted from 1.
  const std::string& Look() const { return Looks().at(_index); }
  // Where the picture of a stored look lies; the first male one for a name that is none of ours.
  std::string GetSprite(std::string_view look) const;

 private:
  const std::vector<std::string>& Looks() const { return _male ? _maleSprites : _femaleSprites; }
  void MaleSelect() { SelectList(true); }
  void FemaleSprite() { SelectList(false); }
  void PreviousSprite();
  void NextSprite();
  void SelectList(bool male);
  void Draw() const;

  std::vector<std::string> _maleSprites, _femaleSprites;
  bool _male = true;
  std::ptrdiff_t _index = 0;
};

}  // namespace morvane
