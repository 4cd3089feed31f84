/*
 * Prepares the timed events for a test and forces their fights to an end. The options set the
 * clock while the server's world is configured, the character brings the invitations, and the
 * remaining functions then change the running world directly instead of playing the fight out.
 */
#include "support/event_stage.h"

#include "shared/items/item_constants.h"
#include "shared/monsters/monster.h"
#include "support/test_state.h"

namespace morvane {

UtcTime TomorrowAt(const World& world, int hour, int minute) {
  using namespace std::chrono;
  // Cutting the clock to midnight first makes the result independent of the present hour: from
  // 15:20 today, 9 and 5 give 09:05 tomorrow.
  return floor<days>(world.UtcNow()) + days(1) + hours(hour) + minutes(minute);
}

TestServerOptions ShippedWorldAt(int hour, int minute) {
  return {.shippedWorld = true, .configure = [=](World& world) { world.SetUtcNow(TomorrowAt(world, hour, minute)); }};
}

TestCharacter EventGoer(std::string name, int level) {
  const GameItem arena = TestItem(ItemConstants::Name::DevilArenaInvitation, 1, 2);
  const GameItem castle = TestItem(ItemConstants::Name::ChaosCastleInvitation, 1, 2);
  return {
      .name = std::move(name), .level = level, .position = {97.25f, -63}, .inventory = {arena, arena, castle, castle}};
}

void Slay(GameEntity& victim, Player& killer) {
  victim.DealDamage(victim.Hp(), DamageType::Normal, &killer, 0, 0, HitKind::Blow);
}

void Shield(Player& player) {
  // Vitality goes first, so that MaxHp already reflects it when the hit points are filled up.
  TestState::Attribute(player, Stat::Vitality) = 1'000'000;
  TestState::Hp(player) = player.MaxHp();
}

GameEntity& BreakThroughToBoss(TestServer& server, Player& player) {
  World& world = server.GetWorld();
  // Each pass works on the objects found at its start, so one that appears after an earlier kill
  // waits for the next pass. The server is not stepped in between.
  for (int room = 0; room < 8; ++room) {
    for (EventObjectEntity* objective : OnEventGrounds<EventObjectEntity>(world)) Slay(*objective, player);
  }
  for (Monster* monster : OnEventGrounds<Monster>(world)) {
    if (monster->IsBoss()) return *monster;
  }
  throw std::logic_error("The castle's boss has not appeared");
}

}  // namespace morvane
