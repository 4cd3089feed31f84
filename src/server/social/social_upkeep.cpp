/*
 * Connects guild saving and character deletion to signals raised elsewhere. The constructor
 * listens for deletions and Start for the network manager's call to save, and the handlers pass
 * the work on to the guild and friend systems.
 */
#include "server/social/social_upkeep.h"

#include "database/documents/character.h"
#include "database/store_jobs.h"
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
      // The callback tests a handle instead of using `this`, since the component may be gone when
      // the save reports.
      GuildSystem::Save([upkeep = Handle<SocialUpkeep>(*this)](std::exception_ptr failure) {
        if (!failure) return;
        // An exception_ptr can be read only by rethrowing it, here inside Guard, so that the world
        // is failed afterwards.
        Guard([&] { std::rethrow_exception(failure); });
        if (upkeep) upkeep->GetWorld().Fail("The guilds could not be stored");
      });
    });
  }
}

void SocialUpkeep::EndTies(const Character& character, CharacterDeletion& deletion) {
  GuildSystem::EndMembership(character.Name, deletion);
  PlayerFriends::EndFriendships(character, deletion);
  // A guild lane of the name that the character last stored, so that a change of that guild under way goes first.
  if (character.Guild && !character.Guild->empty()) deletion.lanes.push_back(GuildLane(*character.Guild));
}

}  // namespace morvane
