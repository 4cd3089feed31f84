// What guilds and friendships need of the server itself: a save when it stops, and an end when a character is deleted.
#pragma once

#include "server/host/server_manager.h"

namespace morvane {

struct Character;
struct CharacterDeletion;

class SocialUpkeep : public Component {
 public:
  explicit SocialUpkeep(ServerManager& manager);

 private:
  void Start() override;
  void EndTies(const Character& character, CharacterDeletion& deletion);
};

}  // namespace morvane
