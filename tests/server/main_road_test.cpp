/*
 * Plays one continuous story through a real client and server in the shipped world: registration,
 * first fights, equipment, a paid warp, a portal, death, logout and a server restart. Each stage
 * builds on the level, coins, items and place left by the one before, so the order matters. The
 * fixture's helpers send commands as the client, let the server run, and then read the client's
 * copy. Shortcuts such as extra experience and coins go straight to the server's player.
 */
#include <gtest/gtest.h>

#include "platform/path/path_finder.h"
#include "server/loot/game_drop_manager.h"
#include "shared/entities/loot.h"
#include "shared/model/collections.h"
#include "shared/model/zone_provider.h"
#include "shared/monsters/monster.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"
#include "shared/player/game_formula.h"
#include "shared/player/pet_controller.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace morvane {
namespace {

constexpr uint64_t kCaveFare = 3000;
constexpr Vec2 kBeforeAWaystone{0, -2.5f};

// One player's first visit in the shipped world. It acts by messages and commands, and looks at its client's copy.
class MainRoad : public testing::Test {
 protected:
  // Looks the player up through _client on each call, so it follows the new client once the test
  // has rejoined.
  Player& Me() { return _client->Local(); }

  template <class T>
  std::vector<T*> InSight() {
    return _client->GetWorld().FindAll<T>();
  }

  uint8_t SlotOf(std::string_view itemName) {
    // A missing item is reported by name but does not end the test, since the helper must return a
    // value.
    const int index = IndexOf(Select(Me().Inventory(), &GameItem::Name), itemName);
    EXPECT_GE(index, 0) << itemName;
    return static_cast<uint8_t>(index);
  }

  // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well.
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
    // Walks in a straight line and ignores a timeout; a caller that needs the arrival has to check
    // the position.
    Me().CmdMouseMove(place);
    _server.RunUntil([&] { return Distance(Me().Position(), place) < 1; }, 10);
  }

  // Clicks its way round the walls.
  void TravelTo(Vec2 place) {
    const auto way = _server.GetWorld().Shared<PathFinder>().Request(Me().Position(), place);
    ASSERT_TRUE(_server.RunUntil([&] { return way->complete; }));
    for (const Vec2& turn : way->waypoints.value()) {
      Me().CmdMouseMove(turn);
      // Lets the client learn that it is moving. Without this the wait below could see the old
      // status and end at once, skipping the turn.
      _server.Settle();
      _server.RunUntil([&] { return Me().Status() != Status::Mouse_Moving; });
    }
    ASSERT_LT(Distance(Me().Position(), place), 1);
  }

  ZonePortal NearestPortal() {
    return std::ranges::min(ZoneProvider::Portals(), {},
                            [&](const ZonePortal& portal) { return Distance(portal.position, Me().Position()); });
  }

  std::string RegionName() {
    Me().TargetRpcShowMapName.Serve(_client->Owner(), [this](const std::string& name) { _regionName = name; });
    Me().CmdGetRegionName();
    _server.Settle();
    return _regionName;
  }

  void KillTheNearestMonster() {
    const auto living = Where(InSight<Monster>(), [](const Monster* monster) { return !monster->IsDead(); });
    ASSERT_FALSE(living.empty());
    // A Handle, as the monster may disappear from the client's world during the fight; the loop
    // tests it before each use.
    const Handle<Monster> prey =
        OrderBy(living, [&](const Monster* monster) { return Distance(monster->Position(), Me().Position()); }).front();
    WalkTo(prey->Position());
    for (int blows = 0; blows < 40 && prey && !prey->IsDead(); ++blows) {
      // A chase ends in a single blow, so it is asked for anew each round. Forty rounds of 1.6
      // seconds give up after 64 seconds without failing; the caller's loop then picks a new
      // target.
      Me().CmdChaseTarget(prey->GetNetId());
      _server.Run(1.6);
    }
    ASSERT_FALSE(Me().IsDead());
  }

  void PickUpEverything() {
    for (const Loot* loot : InSight<Loot>()) Me().CmdPickUpAll(loot->lootId);
    // Settles after the loop, so that the client's loot is not removed while its pointers are
    // still being walked.
    _server.Settle();
  }

  std::string _regionName;
  // Must be declared before _client, whose initializer connects to it.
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
  // Kept from before the point is spent, to be compared after the restart at the very end.
  const int strength = Me().Strength();
  Me().CmdAddStat(Stat::Strength);

  // Crabs drop none of these, so they are laid at the player's feet.
  const std::vector supplies = {TestItem("Potion", 2), TestItem("Small Axe"), TestItem("Safeguard"),
                                TestItem("Town Portal Scroll")};
  GameDropManager::Singleton()->Create(supplies, Me().Position(), BaseConstants::StartingMap);
  // A pet and the caves ask for more than an evening on the beach brings.
  _client->OnServer().ServerAddExperience(GameFormula::ExperienceToLevel(29));
  _client->OnServer().ServerAddCoins(kCaveFare);
  _server.Settle();
  PickUpEverything();
  // The slot is looked up afresh for each item, because equipping the first one shifts the
  // inventory.
  for (const char* item : {"Small Axe", "Safeguard"}) {
    Me().CmdEquipItem(SlotOf(item));
    _server.Settle();
  }
  EXPECT_EQ(Me().Weapon().Name(), "Small Axe");
  EXPECT_EQ(InSight<PetController>().size(), 1u);

  const int wounded = Me().Hp();
  Me().CmdUseUsableItem(UsableItemType::Ids::Potion);
  _server.Settle();
  // The potion owes 50 points or a full bar, whichever is less: a player missing 20 needs just
  // those 20.
  EXPECT_GE(Me().Hp(), std::min(wounded + 50, Me().MaxHp()));

  const Vec2 town = _client->OnServer().SpawnPosition();
  Me().CmdTownPortal();
  _server.Settle();
  EXPECT_EQ(Me().Position(), town);

  ASSERT_NO_FATAL_FAILURE(TravelTo(ZoneProvider::GetWarpPosition(WarpPoint::Zaver)->Position + kBeforeAWaystone));
  const uint64_t coins = Me().Coins();
  Me().CmdWaystoneWarp(WarpPoint::CaveOne);
  _server.Settle();
  EXPECT_EQ(RegionName(), CharacterMapRegion::CaveOne.GetRegionFullName());
  EXPECT_EQ(Me().Coins(), coins - kCaveFare);

  // A copy taken before travelling, since the nearest portal may be another one after the jump.
  const ZonePortal exit = NearestPortal();
  ASSERT_NO_FATAL_FAILURE(TravelTo(exit.position));
  Me().CmdChangeLocation();
  _server.Settle();
  EXPECT_EQ(Me().Position(), exit.destination.Position);
  EXPECT_EQ(RegionName(), exit.destination.Region.GetRegionFullName());

  // Far more damage than the player can have health, and no attacker to answer for it.
  _client->OnServer().DealDamage(100'000, DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
  _server.Settle();
  EXPECT_EQ(Me().Status(), Status::DEAD);
  Me().CmdRespawn();
  _server.Settle();
  EXPECT_FALSE(Me().IsDead());
  EXPECT_EQ(Me().Position(), town);

  // Loot that rolled no options has an empty array of them, which is stored as none.
  const auto asStored = [](GameItem item) {
    if (item.equipmentOptions.size() == 0) item.equipmentOptions = {};
    return item;
  };
  // Captures by reference and returns copies, so the same lambda reads the old client now and the
  // new one after the restart.
  const auto belongings = [&] {
    return std::tuple(Me().Experience(), Me().Coins(), Select(Me().Inventory(), asStored),
                      ToListCustom(Me().Equipment()), ToListCustom(Me().Professions()), Me().Position());
  };
  // Taken after the death and its losses but before the logout, which makes it the state that has
  // to be stored.
  const auto before = belongings();
  _client->Logout();
  EXPECT_FALSE(_client->IsConnected());
  EXPECT_TRUE(_server.GetWorld().FindAll<PetController>().empty());

  _server.Restart();
  // Rejoining yields another client, so _client has to be redirected before Me() is used again.
  _client = &_server.Rejoin("Ann");
  EXPECT_EQ(belongings(), before);
  EXPECT_EQ(Me().Strength(), strength + 1);
  EXPECT_EQ(InSight<PetController>().size(), 1u);
}

}  // namespace
}  // namespace morvane
