// The target panel: it names the selected player and offers the requests that can be sent to them.
#pragma once

#include <string>

#include "client/ui/timed_message.h"
#include "platform/gui/window.h"

namespace morvane {

class InspectUIController;
class Player;

// The local player's selection when that is another player who is still there; otherwise none.
Player* SelectedOtherPlayer(World& world);

// It closes as soon as the player that it was opened for is no longer the selected one.
class TargetInformationUIController : public Window {
 public:
  explicit TargetInformationUIController(InspectUIController& inspect);

  void Open(Player& selectedPlayer);
  void Close() { Hide(); }

 private:
  // Sends a request from the local player and gives the empty text, or gives the reason not to.
  using Request = std::function<std::string(Player& local, Player& target)>;

  void Update() override;
  Player* Target() const;
  void OnRequest(std::string_view button, Request request);

  Label _targetName = Find("title");
  TimedMessage _message;
  Handle<Player> _selectedPlayer;
};

}  // namespace morvane
