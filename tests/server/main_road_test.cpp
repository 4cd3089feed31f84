#include <gtest/gtest.h>

#include "server/loot/game_drop_manager.h"
#include "shared/entities/loot.h"
#include "shared/model/collections.h"
#include "shared/monsters/monster.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"
#include "shared/player/pet_controller.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace morvane {
namespace {

// One player's first visit in the shipped world. It acts by messages and commands, and looks at its client's copy.
class MainRoad : public testing::Test {
 protected:
  Player& Me() { return _client->Local(); }

  template <class T>
  std::vector<T*> InSight() {
    return _client->GetWorld().FindAll<T>();
  }

  uint8_t SlotOf(std::string_view itemName) {
    const int index = IndexOf(Select(Me().Inventory(), &GameItem::Name), itemName);
    EXPECT_GE(index, 0) << itemName;
    return static_cast<uint8_t>(index);
  }

  void RegisterAndEnter() {
    const AccountCreateMessage account{"ann", kTestPassword, kTestPassword, "ann@example.org"};
    ASSERT_TRUE(_client->Ask<AccountCreateResponseMessage>(account).value().isSuccess);
    ASSERT_EQ(_client->Login("ann"), "");
    const CharacterCreateMessage character{"Ann", WeaponType::Ids::Sword, "female_1"};
    ASSERT_TRUE(_client->Ask<CharacterCreateResponseMessage>(character).value().isSuccess);
    ASSERT_TRUE(_client->Ask<CharacterSelectResponseMessage>(CharacterSelectMessage{"Ann"}).value().isSuccess);
    ASSERT_TRUE(_client->Enter("Ann"));
  }

  void WalkTo(Vec2 place) {
    Me().CmdMouseMove(place);
    _server.RunUntil([&] { return Distance(Me().Position(), place) < 1; }, 10);
  }

  void KillTheNearestMonster() {
    const auto living = Where(InSight<Monster>(), [](const Monster* monster) { return !monster->IsDead(); });
    ASSERT_FALSE(living.empty());
    const Handle<Monster> prey =
        OrderBy(living, [&](const Monster* monster) { return Distance(monster->Position(), Me().Position()); }).front();
    WalkTo(prey->Position());
    for (int blows = 0; blows < 40 && prey && !prey->IsDead(); ++blows) {
      Me().CmdChaseTarget(prey->GetNetId());
      _server.Run(1.6);
    }
    ASSERT_FALSE(Me().IsDead());
  }

  void PickUpEverything() {
    for (const Loot* loot : InSight<Loot>()) Me().CmdPickUpAll(loot->lootId);
    _server.Settle();
  }

  TestServer _server{{.shippedWorld = true}};
  TestClient* _client = &_server.Connect();
};

TEST_F(MainRoad, FromRegistrationToTheNextDay) {
  ASSERT_NO_FATAL_FAILURE(RegisterAndEnter());
  const Vec2 beach = Me().Position();
  WalkTo(beach + Vec2(3, 0));
  EXPECT_GT(Me().Position().x, beach.x + 1.5f);

  for (int fights = 0; fights < 40 && (Me().Level() < 2 || Me().Coins() == 0); ++fights) {
    ASSERT_NO_FATAL_FAILURE(KillTheNearestMonster());
    PickUpEverything();
  }
  ASSERT_GE(Me().Level(), 2);
  EXPECT_GT(Me().Coins(), 0u);
  const int strength = Me().Strength();
  Me().CmdAddStat(Stat::Strength);

  // Crabs drop none of these, so they are laid at the player's feet.
  const std::vector supplies = {TestItem("Potion", 2), TestItem("Small Axe"), TestItem("Safeguard"),
                                TestItem("Town Portal Scroll")};
  GameDropManager::Singleton()->Create(supplies, Me().Position(), BaseConstants::StartingMap);
  _client->OnServer()._level = 30;  // a pet asks for it
  _server.Settle();
  PickUpEverything();
  for (const char* item : {"Small Axe", "Safeguard"}) {
    Me().CmdEquipItem(SlotOf(item));
    _server.Settle();
  }
  EXPECT_EQ(Me().Weapon().Name(), "Small Axe");
  EXPECT_EQ(InSight<PetController>().size(), 1u);

  const int wounded = Me().Hp();
  Me().CmdUseUsableItem(UsableItemType::Ids::Potion);
  _server.Settle();
  EXPECT_GE(Me().Hp(), std::min(wounded + 50, Me().MaxHp()));

  const Vec2 town = _client->OnServer().SpawnPosition();
  Me().CmdTownPortal();
  _server.Settle();
  EXPECT_EQ(Me().Position(), town);

  WalkTo(town + Vec2(0, -3));
  _client->OnServer().DealDamage(100'000, DamageType::Normal, nullptr, 0, 0, false);
  _server.Settle();
  EXPECT_EQ(Me().Status(), Status::DEAD);
  Me().CmdRespawn();
  _server.Settle();
  EXPECT_FALSE(Me().IsDead());
  EXPECT_EQ(Me().Position(), town);

  const auto belongings = [&] {
    return std::tuple(Me().Experience(), Me().Coins(), Me().Inventory().Items(), ToListCustom(Me().Equipment()),
                      ToListCustom(Me().Professions()), Me().Position());
  };
  const auto before = belongings();
  _client->Logout();
  EXPECT_FALSE(_client->IsConnected());
  EXPECT_TRUE(_server.GetWorld().FindAll<PetController>().empty());

  _server.Restart();
  _client = &_server.Rejoin("Ann");
  EXPECT_EQ(belongings(), before);
  EXPECT_EQ(Me().Strength(), strength + 1);
  EXPECT_EQ(InSight<PetController>().size(), 1u);
}

}  // namespace
}  // namespace morvane
