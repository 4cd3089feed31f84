/*
 * Lets a player choose an event ground and sends the request to enter it. The base class builds
 * one button for each ground, switches between the registration and not-opened pages, and checks
 * level and invitation; the two derived classes supply the grounds, the test for an open entry and
 * the command. The grounds are read from the starting map's scene file when a window is
 * constructed, whereas the entry's state comes from EventsInfoProvider and is read again at each
 * update.
 */
#include "client/ui/events/event_entrance_ui_controller.h"

#include "client/world/client_player.h"
#include "platform/core/content.h"
#include "shared/entities/events_info_provider.h"
#include "shared/items/inventory.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// The events' managers exist only on the server, but the scene's file is the same on both sides.
std::vector<EventAdmission> ReadGrounds(std::string_view key, EventAdmission (*read)(const Properties&)) {
  const Content& content = World::Current().GetContent();
  const Properties scene = content.ReadJson(fmt::format("scenes/{}.json", BaseConstants::StartingMap));
  std::vector<EventAdmission> grounds;
  for (const Properties& object : scene.Get<std::vector<Properties>>("objects")) {
    // Objects without this key yield the empty default and add nothing, so the grounds of all
    // objects end up in one list, in file order.
    for (const Properties& ground : object.Get<std::vector<Properties>>(key, {})) grounds.push_back(read(ground));
  }
  return grounds;
}

std::string LevelsText(const EventAdmission& ground) {
  constexpr int kBeyondReach = 1000;
  // A ceiling of 1000 or more counts as none: 400 to 1000 reads "Level 400 and above", while 400
  // to 999 reads "Level 400 to 999".
  if (ground.maxLevel >= kBeyondReach) return fmt::format("Level {} and above", ground.minLevel);
  return fmt::format("Level {} to {}", ground.minLevel, ground.maxLevel);
}

}  // namespace

EventEntranceUIController::EventEntranceUIController(std::string_view layout, BlockSource source,
                                                     std::string_view title, std::vector<EventAdmission> grounds)
    : BlockingWindow(layout, source), _grounds(std::move(grounds)) {
  // Open pairs buttons and grounds by position, so one button must be added for each ground, in
  // the same order.
  for (const EventAdmission& ground : _grounds) {
    const Button button = _groundList.Add();
    button.SetText(fmt::format("{} {}", title, ground.invitationLevel));
    button.Set("detail", LevelsText(ground));
    // The ground is captured by value, so the listener does not depend on the loop's reference.
    button.AddListener([this, ground] { Enter(ground); });
  }
}

void EventEntranceUIController::Open() {
  // Looked up at opening and kept. If none is found, the entry counts as closed and the next
  // opening tries again.
  if (!_eventsInfoProvider) _eventsInfoProvider = GetWorld().Find<EventsInfoProvider>();
  const std::vector<Widget> buttons = _groundList.Rows();
  // The marks are set only here; a level or an invitation gained while the window is open shows at
  // the next opening.
  for (size_t i = 0; i < _grounds.size(); ++i) Button(buttons[i]).SetSelected(CanEnter(_grounds[i]));
  DrawPages();
  ShowBlocking();
}

void EventEntranceUIController::DrawPages() const {
  _registrationPage.SetActive(IsEntryOpen());
  _notOpenedInfoPage.SetActive(!IsEntryOpen());
}

bool EventEntranceUIController::IsEntryOpen() const { return _eventsInfoProvider && IsOpen(*_eventsInfoProvider); }

bool EventEntranceUIController::CanEnter(const EventAdmission& ground) const {
  Player* player = GetPlayer();
  // Without a player nobody can enter. Otherwise the level must fit, and one matching invitation
  // anywhere in the inventory is enough.
  return player && ground.AdmitsLevel(player->Level()) &&
         ContainsExt(player->Inventory(), [&](const GameItem& item) { return ground.IsInvitation(item); });
}

void EventEntranceUIController::Enter(const EventAdmission& ground) {
  // Buttons of unsuitable grounds can still be clicked, and the entry may have closed since the
  // window opened, so both conditions are tested at the click.
  if (!IsEntryOpen() || !CanEnter(ground)) return;
  CloseAction();
  SendEntry(*GetPlayer(), ground.number);
}

DevilArenaEntranceUIController::DevilArenaEntranceUIController()
    : EventEntranceUIController("events/devil_arena_entrance", BlockSource::DevilArena, "Arena",
                                ReadGrounds("arenas", EventAdmission::OfArena)) {}

bool DevilArenaEntranceUIController::IsOpen(const EventsInfoProvider& events) const {
  return events.IsDevilArenaAvaiable();
}

void DevilArenaEntranceUIController::SendEntry(Player& player, int number) const { player.CmdEnterArena(number); }

ChaosCastleEntranceUIController::ChaosCastleEntranceUIController()
    : EventEntranceUIController("events/chaos_castle_entrance", BlockSource::ChaosCastle, "Castle",
                                ReadGrounds("dungeons", EventAdmission::OfCastle)) {}

bool ChaosCastleEntranceUIController::IsOpen(const EventsInfoProvider& events) const {
  return events.IsChaosCastleDungeonAvaiable();
}

void ChaosCastleEntranceUIController::SendEntry(Player& player, int number) const {
  // The loading screen goes up before the command is sent; entering an arena does without it.
  player.Get<ClientPlayer>().LoadingScreenOn();
  player.CmdEnterChaosCastle(number);
}

}  // namespace morvane
