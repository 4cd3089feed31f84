// The steps of the main quest, their texts, and a character's state in a step.
#pragma once

#include <string>

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(CharacterMainQuest,
  (None, 0),
  (BeachTutorial, 1),
  (GoToTownToGovernor, 2),
  (TakeBuff, 3),
  (KillScorpionsAndSpiders, 4),
  (KillSnakes, 5),
  (TalkToEnchanter, 6),
  (EnchantItem, 7),
  (KillBoars, 8),
  (TalkToDevilArenaGuardian, 9),
  (TalkToChaosCastleGuardian, 10),
  (TalkToMarketplace, 11),
  (TalkToResetManager, 12),
  (KillEagles, 13),
  (End, 14));
// clang-format on

// What a step asks to kill; a target that is not used has an empty name and a count of 0.
struct QuestTargets {
  std::string_view firstName;
  int firstCount = 0;
  std::string_view secondName;
  int secondCount = 0;

  bool operator==(const QuestTargets&) const = default;
};

struct CharacterMainQuest : CharacterMainQuestMembers<CharacterMainQuest> {
  using CharacterMainQuestMembers::CharacterMainQuestMembers;

  // The character's state takes no part in equality.
  bool IsDone = false;
  bool IsAccepted = false;
  uint8_t FirstProgress = 0;
  uint8_t SecondProgress = 0;

  std::string GetQuestName() const;
  std::string GetDescription() const;
  QuestTargets GetProgress() const;
};

}  // namespace morvane
