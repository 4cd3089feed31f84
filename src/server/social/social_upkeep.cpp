#include "server/social/social_upkeep.h"

#include "database/documents/character.h"
#include "platform/core/log.h"
#include "server/lobby/character_handlers.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/social/guild_system.h"
#include "server/social/player_friends.h"

namespace morvane {

SocialUpkeep::SocialUpkeep(ServerManager& manager) : Component(manager) {
  manager.Get<CharacterHandlers>().DeletingCharacter.Connect(*this, &SocialUpkeep::EndTies);
}

void SocialUpkeep::Start() {
  if (auto* network = MorvaneNetworkManager::Singleton()) {
    network->SavingGuilds.Connect(*this, [this] {
      if (!Guard(GuildSystem::Save)) GetWorld().Fail("The guilds could not be stored");
    });
  }
}

void SocialUpkeep::EndTies(const Character& character) {
  GuildSystem::RemoveCharacter(character.Name);
  if (!character.Friends) return;
  for (const Friend& entry : *character.Friends) PlayerFriends::Unfriend(entry.Name, character.Name);
}

}  // namespace morvane
