// The guardians' windows, in which a player with an invitation chooses an arena or a castle while the entry is open.
#pragma once

#include <vector>

#include "client/ui/blocking_window.h"
#include "shared/items/event_admission.h"

namespace morvane {

class EventsInfoProvider;

class EventEntranceUIController : public BlockingWindow {
 public:
  void Open();

 protected:
  // `title` is the word for one ground, such as "Arena".
  EventEntranceUIController(std::string_view layout, BlockSource source, std::string_view title,
                            std::vector<EventAdmission> grounds);

  virtual bool IsOpen(const EventsInfoProvider& events) const = 0;
  virtual void SendEntry(Player& player, int number) const = 0;

 private:
  void Update() override { DrawPages(); }
  void DrawPages() const;
  bool IsEntryOpen() const;
  bool CanEnter(const EventAdmission& ground) const;
  void Enter(const EventAdmission& ground);

  std::vector<EventAdmission> _grounds;
  Handle<EventsInfoProvider> _eventsInfoProvider;
  Widget _registrationPage = Find("registration"), _notOpenedInfoPage = Find("notOpened");
  List _groundList = Find("grounds");
};

class DevilArenaEntranceUIController : public EventEntranceUIController {
 public:
  DevilArenaEntranceUIController();

 private:
  bool IsOpen(const EventsInfoProvider& events) const override;
  void SendEntry(Player& player, int number) const override;
};

class ChaosCastleEntranceUIController : public EventEntranceUIController {
 public:
  ChaosCastleEntranceUIController();

 private:
  bool IsOpen(const EventsInfoProvider& events) const override;
  void SendEntry(Player& player, int number) const override;
};

}  // namespace morvane
