// What every client shows and sounds of a player besides the body: its name plate, marks, speech and attacks.
#pragma once

#include <deque>

#include "client/world/view.h"
#include "platform/net/ids.h"
#include "shared/model/chat_message.h"

namespace morvane {

class Player;

class PlayerController : public View {
 public:
  explicit PlayerController(Player& player);

  Color NameColor() const;
  Color MinimapColor() const;

 private:
  void Awake() override;
  void Draw(Canvas& canvas) override;
  void DrawPlate();
  void ClientPlayAttackAnimation(NetId target);
  void Say(const std::string& sender, const std::string& message);
  std::string Speech() const;

  Player& _player;
  std::deque<LocalMessageModel> _localMessages;
};

}  // namespace morvane
