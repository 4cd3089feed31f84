// The level-up window: points are added to one skill one at a time, and only Accept spends them.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class Player;

class ProfessionSkillInfoUIController : public Window {
 public:
  explicit ProfessionSkillInfoUIController(const Widget& panel);

  void ShowInfo(int skillLevel, uint8_t skillType, Player& player, uint8_t weaponType);
  void LevelUp() { SetUsedPoints(_usedPoints + 1); }
  void Cancel() { SetUsedPoints(0); }
  void Accept();

 private:
  void OnDisable() override { Hide(); }
  void SetUsedPoints(int points);
  void Info(int level, const Player& player);

  Widget _currentLvl = Find("currentLevel");
  Widget _nextLvl = Find("nextLevel");
  Button _levelUpBtn = Find("levelUp");
  Button _cancelBtn = Find("cancel");
  Button _acceptBtn = Find("accept");

  Handle<Player> _player;
  uint8_t _skillType = 0, _weaponType = 0, _usedPoints = 0;
  // Both as they were when the window opened.
  int _skillLevel = 0, _jobPoints = 0;
};

}  // namespace morvane
