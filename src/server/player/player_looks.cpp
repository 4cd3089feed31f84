/*
 * Checks a look against the sprite names found in the player art, kept in one object that the
 * world shares.
 */
#include "server/player/player_looks.h"

#include "platform/core/content.h"
#include "platform/core/sprite_index.h"
#include "platform/core/world.h"
#include "shared/model/collections.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

// The names are gathered on construction, and later checks only search them.
struct PlayerLooks {
  explicit PlayerLooks(World& world)
      : names(SpriteIndex(world.GetContent().Resolve("art/players")).NamesIn(BaseConstants::PlayerSpritesPath)) {}

  std::vector<std::string> names;
};

}  // namespace

bool IsPlayerLook(World& world, std::string_view name) { return Contains(world.Shared<PlayerLooks>().names, name); }

}  // namespace morvane
