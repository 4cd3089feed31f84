// The small windows of the timed events: the guardians' quest pages, the informer, the archangel and the end panels.
#pragma once

#include "client/ui/town/quest_page.h"

namespace morvane {

// Supplies only a layout and the main quest step it belongs to; everything else comes from
// VisitUIController. The step should match the one ComposeEvents names for the same guardian, or
// page and choice of window would disagree.
class DevilArenaQuestUIController : public VisitUIController {
 public:
  DevilArenaQuestUIController()
      : VisitUIController("events/devil_arena_quest", CharacterMainQuest::TalkToDevilArenaGuardian) {}
};

class ChaosCastleQuestUIController : public VisitUIController {
 public:
  ChaosCastleQuestUIController()
      : VisitUIController("events/chaos_castle_quest", CharacterMainQuest::TalkToChaosCastleGuardian) {}
};

class ChaosCastleTutorialUIController : public Window {
 public:
  ChaosCastleTutorialUIController();

  // Show under the name by which the other windows here are opened.
  void Open() { Show(); }
};

class ChaosCastleEndArchangelUIController : public Window {
 public:
  ChaosCastleEndArchangelUIController();

  void Open() { Show(); }

 private:
  void LeaveDungeonButtonAction();
};

// The shared part of both end panels. The protected constructor means that it can only be created
// through a derived class, which names the layout.
class EventEndUIController : public Window {
 public:
  void Open(int32_t experience);

 protected:
  explicit EventEndUIController(std::string_view layout);

 private:
  // Found once at construction, so each derived layout needs an element with this name.
  Label _experienceText = Find("experience");
};

class DevilArenaEndUIController : public EventEndUIController {
 public:
  DevilArenaEndUIController() : EventEndUIController("events/devil_arena_end") {}
};

class ChasoCastleDungeonEndUIController : public EventEndUIController {
 public:
  ChasoCastleDungeonEndUIController() : EventEndUIController("events/chaos_castle_end") {}
};

}  // namespace morvane
