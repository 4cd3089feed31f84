// A skill's tooltip while it is being written: for the level a player holds, or for the one they could buy next.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

class Player;

// A pattern holds "{0}" for its value. Fractions are written with six significant digits at most.
class Tooltip {
 public:
  enum class Of { CurrentLevel, NextLevel };

  Tooltip(Of of, int level, const Player& player) : level(level), player(player), _of(of) {}

  bool IsNextLevel() const { return _of == Of::NextLevel; }
  const std::string& Text() const { return _text; }

  void Append(std::string_view pattern, std::string_view value);
  void Append(std::string_view pattern, int value) { Append(pattern, std::to_string(value)); }
  void Append(std::string_view pattern, float value) { Append(pattern, Decimal(value)); }

  template <class Value>
  void Line(std::string_view pattern, const Value& value) {
    Append(pattern, value);
    _text += '\n';
  }

  // A line about what does not change with the level, which the next level's text therefore leaves out.
  void Note(std::string_view text);

  static std::string Decimal(float value);

  const int level;
  const Player& player;

 private:
  Of _of;
  std::string _text;
};

}  // namespace morvane
