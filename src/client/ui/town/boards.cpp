/*
 * Each board sends a request when opened and fills itself in the handler registered by its
 * constructor, which also shows the window. Between the two the player is already held, though
 * nothing is on screen yet. The hunting board writes into fixed places of its layout, while the
 * player board builds a row for each entry.
 */
#include "client/ui/town/boards.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/net/network_client.h"
#include "shared/model/map_constants.h"

namespace morvane {
namespace {

// These names serve twice, as the monster names expected in the answer and as the names of the
// widgets in the layout, so the spelling must agree in all three places.
constexpr std::string_view kBosses[] = {"Eikthyrnir", "Odin",    "Ifrit",     "Lich",  "Wurgoth",
                                        "Beholder",   "Phoenix", "Baba Yaga", "Cerber"};
constexpr Color kAliveColor{0, 0, 1, 1}, kDeadColor{1, 0, 0, 1};

}  // namespace

ZaverHuntingBoardUIController::ZaverHuntingBoardUIController()
    : BlockingWindow("town/hunting_board", BlockSource::Board) {
  GetWorld().Client().RegisterHandler<HuntingBoardResponseMessage>(
      *this, &ZaverHuntingBoardUIController::HuntingBoardResponseMessageHadler);
}

void ZaverHuntingBoardUIController::Open() {
  GetWorld().Client().Send(HuntingBoardRequestMessage{std::string(MapConstants::MapRegions::ValleyOfZaver)});
  BlockInteractions(true);
}

void ZaverHuntingBoardUIController::HuntingBoardResponseMessageHadler(const HuntingBoardResponseMessage& message) {
  for (const HuntingBoardModel& boss : message.huntingBoardModels.value_or(std::vector<HuntingBoardModel>())) {
    // The name is about to be used to find a widget, so one that is not in the table is skipped
    // first. A boss that the answer leaves out keeps its earlier text.
    if (std::ranges::count(kBosses, boss.monsterName) == 0) continue;
    const Label state = Find(boss.monsterName).Find("state");
    state.SetText(boss.isAlive ? "alive" : "dead", boss.isAlive ? kAliveColor : kDeadColor);
  }
  Show();
}

OnlinePlayersBoardUIController::OnlinePlayersBoardUIController()
    : BlockingWindow("town/online_players_board", BlockSource::Board) {
  GetWorld().Client().RegisterHandler<OnlinePlayersBoardResponseMessage>(
      *this, &OnlinePlayersBoardUIController::OnlinePlayersBoardResponseMessageHadler);
}

void OnlinePlayersBoardUIController::Open() {
  GetWorld().Client().Send(OnlinePlayersBoardRequestMessage{});
  BlockInteractions(true);
}

void OnlinePlayersBoardUIController::OnlinePlayersBoardResponseMessageHadler(
    const OnlinePlayersBoardResponseMessage& message) {
  auto players = message.onlinePlayerBoardEntities.value_or(std::vector<OnlinePlayerBoardEntity>());
  // The highest level comes first, and equal levels keep the order of the message: 7, 12, 7
  // becomes 12 and then the two sevens as they came.
  std::ranges::stable_sort(players, std::greater(), &OnlinePlayerBoardEntity::level);
  for (const OnlinePlayerBoardEntity& player : players) {
    Label(_content.Add().Find("player")).SetText(fmt::format("{} Lv.{}", player.nickName, player.level));
  }
  _content.Rewind();
  Show();
}

void OnlinePlayersBoardUIController::CloseAction() {
  // The handler only appends rows, so this visit's rows are removed before the next answer adds
  // its own.
  _content.Clear();
  BlockingWindow::CloseAction();
}

}  // namespace morvane
