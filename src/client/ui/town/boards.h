// The town's two boards. Each asks the server when it is opened, and shows itself when the answer comes.
#pragma once

#include "client/ui/blocking_window.h"
#include "shared/network/board_messages.h"

namespace morvane {

class ZaverHuntingBoardUIController : public BlockingWindow {
 public:
  ZaverHuntingBoardUIController();

  void Open();

 private:
  void HuntingBoardResponseMessageHadler(const HuntingBoardResponseMessage& message);
};

class OnlinePlayersBoardUIController : public BlockingWindow {
 public:
  OnlinePlayersBoardUIController();

  void Open();
  void CloseAction() override;

 private:
  void OnlinePlayersBoardResponseMessageHadler(const OnlinePlayersBoardResponseMessage& message);

  List _content = Find("players");
};

}  // namespace morvane
