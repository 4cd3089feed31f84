/*
 * Tests what a player carries, wears, drinks, picks up and is followed by. The tests send commands
 * as Ann's client and then compare the server's player, or the client's copy of it, with what the
 * rules allow. Items are addressed by inventory index, and the indices shift whenever an item is
 * worn or pushed out, so the order of commands is part of each test. Chests come from the
 * fixture's LayChest, which relies on being the one source of drops in its test.
 */
#include "server/loot/game_drop_manager.h"
#include "server/player/player_component.h"
#include "server/player/player_travel.h"
#include "shared/entities/loot.h"
#include "shared/network/notice_messages.h"
#include "shared/player/pet_controller.h"
#include "support/player_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Kinds = UsableItemType::Ids;
using testing::ElementsAre;

class Belongings : public PlayerTest {
 protected:
  // Reads the client's copy and keeps the inventory's order, so a comparison also shows where an
  // item that was taken off has landed.
  std::vector<std::string_view> Carried() {
    std::vector<std::string_view> names;
    for (const GameItem& item : Local().Inventory()) names.push_back(item.Name());
    return names;
  }

  // Counts entries, not pieces: the loop adds one feather at a time until the inventory has that
  // many.
  static void Fill(Player& player, int entries) {
    while (player.Inventory().Count() < entries) player.ServerAddEntry(TestItem("Feather"));
  }

  // A chest with a feather, and the coins if there are any.
  Loot& LayChest(Vec2 position, int32_t coins = 0) {
    GameDropManager& drops = *GameDropManager::Singleton();
    drops.Create({TestItem("Feather")}, position, BaseConstants::StartingMap);
    // Drops are numbered from 1 in order of creation, so the running count is the new chest's id.
    // A drop made in some other way during the test, such as a bag left by a death, would put the
    // count out of step.
    Loot& chest = *drops.Find(++_chests);
    if (coins > 0)
      chest.drop.Add({.lootItemId = 9999, .gameItem = GameItem::Coins(), .amount = coins, .isCoins = true});
    // Clients have to be sent the chest before they can be asked to act on it. Owners added by a
    // test come after this point.
    server.Settle();
    return chest;
  }

  std::vector<PetController*> Companions() { return server.GetWorld().FindAll<PetController>(); }

 private:
  uint32_t _chests = 0;
};

TEST_F(Belongings, ATwoHandedWeaponAndAnOffHandPushEachOtherOut) {
  Player& player = Join({.inventory = {TestItem("Small Round Shield"), TestItem("Spear")}});
  // Index 0 is the shield the first time. Wearing it moves the Spear to index 0, so the same
  // command then equips the Spear, which needs both hands and pushes out the shield and the Short
  // Sword.
  Send(&Player::CmdEquipItem, 0);
  Send(&Player::CmdEquipItem, 0);
  EXPECT_EQ(player.Weapon().Name(), "Spear");
  EXPECT_THAT(Carried(), ElementsAre("Small Round Shield", "Short Sword"));

  // Index 1 is now the Short Sword. Taking it in the off hand pushes the Spear out and leaves the
  // main hand empty.
  Send(&Player::CmdEquipWeaponAsOffhand, 1);
  EXPECT_TRUE(player.Weapon().IsEmpty());
  EXPECT_EQ(player.Offhand().Name(), "Short Sword");
  EXPECT_EQ(player.Hp(), 70) << "cut to the maximum of bare hands";
  EXPECT_THAT(Carried(), ElementsAre("Small Round Shield", "Spear"));
}

TEST_F(Belongings, HandsMeanThoseOfTheActiveSetWhichSwitchesOnceASecond) {
  Player& player = Join({.inventory = {TestItem("Small Axe"), TestItem("Mace")}});
  TestState::Attribute(player, Stat::Wisdom) = 23;
  // The second switch comes too soon and is ignored; had it counted, the Axe and the Mace would
  // end up in the first set instead of the Sub slots.
  Send(&Player::CmdSwitchSet);
  Send(&Player::CmdSwitchSet);
  Send(&Player::CmdEquipItem, 0);
  Send(&Player::CmdEquipWeaponAsOffhand, 0);
  EXPECT_EQ(player.SubWeapon().Name(), "Small Axe");
  EXPECT_EQ(player.SubOffhand().Name(), "Mace");
  // Weapon and OffHand name the hands of the active set here, so the Axe and the Mace come off and
  // the first set's Short Sword stays. The Axe returns first and is therefore the one dropped from
  // index 0.
  Send(&Player::CmdUnequipItem, Slots::Ids::Weapon);
  Send(&Player::CmdUnequipItem, Slots::Ids::OffHand);
  Send(&Player::CmdDropItem, 0);
  EXPECT_THAT(Carried(), ElementsAre("Mace"));
  // The commands since the first switch have used up the second, so this one is taken.
  Send(&Player::CmdSwitchSet);
  EXPECT_EQ(Local().ActiveWeapon().Name(), "Short Sword");
}

TEST_F(Belongings, TheOtherSetsWeaponTakesItsPassivesWithIt) {
  constexpr uint8_t kSwordPassive = CharacterSkillType::Ids::DualWieldPower;
  Player& player = Join({.weapon = WeaponType::Axe, .equipment = {{Slots::SubWeapon, TestItem("Short Sword")}}});
  TestState::Attribute(player, Stat::Agility) = 50;
  TestState::Skills(player).Set(kSwordPassive, {.level = 1, .characterSkillType = kSwordPassive});
  player.ServerStatsChanged();
  // The Axe is in hand and the sword waits in the other set, yet the sword's passive is active:
  // both sets count. This check also gives the empty list below its meaning.
  ASSERT_TRUE(player.ActivePassiveSkills().Contains(kSwordPassive));
  Send(&Player::CmdUnequipItem, Slots::Ids::SubWeapon);
  EXPECT_TRUE(player.ActivePassiveSkills().empty());
}

TEST_F(Belongings, WhatCannotBeWornChangesNothing) {
  Player& player = Join(
      {.level = 50, .inventory = {TestItem("Potion", 5), TestItem("Broadsword"), TestItem("Spear"), TestItem("Ring")}});
  const Bytes before = StateOf(player);
  // Index 0 is a Potion, 1 a Broadsword the player lacks the strength for, 4 the first index past
  // the end. The Spear at 2 and the Ring at 3 are left out, because they could be worn and would
  // change the state.
  for (const uint8_t index : {0, 1, 4, 255}) Local().CmdEquipItem(index);
  for (const uint8_t index : {0, 1, 2, 3, 4}) Local().CmdEquipWeaponAsOffhand(index);
  // The ring command is refused for things that are no ring and for an index past the end; the
  // real Ring at 3 is kept for the check below.
  for (const uint8_t index : {0, 2, 4}) Local().CmdEquipRing(index, true);
  for (const uint8_t slot : {4, 14, 255}) Local().CmdUnequipItem(slot);
  for (const uint8_t kind : {0, 2, 4, 7, 200}) Local().CmdUseUsableItem(kind);
  for (const char* look : {"", "male_99", "../../Images/Grave"}) Local().CmdChangeSprite(look);
  Send(&Player::CmdDropItem, 4);
  EXPECT_EQ(StateOf(player), before);

  // The same player can still put on a ring and change looks, so the refusals above were due to
  // their arguments. False chooses the right hand.
  Send(&Player::CmdEquipRing, 3, false);
  Send(&Player::CmdChangeSprite, "female_2");
  EXPECT_EQ(Local().Worn(Slots::Ids::RightRing).Name(), "Ring");
  EXPECT_EQ(Local().PlayerSpriteName(), "female_2");
}

// A wearer short of one requirement by a single point, and rich in every other, is refused; at the requirement he
// wears the item. A caster's cloth takes wisdom in place of intelligence and asks nothing else.
TEST_F(Belongings, EachRequirementOfAnItemHoldsOnItsOwn) {
  // The inner lambda keeps its own copy of the stat, as the parameter is gone once the outer one
  // returns. The spelled-out reference type lets the loop assign to the live attribute.
  const auto stat = [](Stat which) {
    return [which](Player& player) -> Synced<int32_t>& { return TestState::Attribute(player, which); };
  };
  const auto level = [](Player& player) -> Synced<int32_t>& { return TestState::Level(player); };
  const struct {
    GameItem item;
    uint8_t slot;
    std::function<Synced<int32_t>&(Player&)> lacking;
    int32_t need;
  } cases[] = {
      {TestItem("Broadsword"), Slots::Ids::Weapon, stat(Stat::Strength), TestItem("Broadsword").ReqStrength()},
      {TestItem("Short Bow"), Slots::Ids::Weapon, stat(Stat::Agility), TestItem("Short Bow").ReqAgility()},
      {TestItem("Wooden Staff"), Slots::Ids::Weapon, stat(Stat::Intelligence),
       TestItem("Wooden Staff").ReqInteligence()},
      {TestItem("Mace"), Slots::Ids::Weapon, stat(Stat::Wisdom), TestItem("Mace").ReqWisom()},
      {TestItem("Necklace"), Slots::Ids::Necklace, level, TestItem("Necklace").RequiredLevel()},
      {TestItem("Angel Wings"), Slots::Ids::Wings, level, TestItem("Angel Wings").WingsRequiredLevel()},
  };
  Player& player = Join();
  for (const auto& [item, slot, lacking, need] : cases) {
    // With a need of 0 or 1 the value one short would be no real stat, and the refusal would show
    // little.
    ASSERT_GT(need, 1) << item.Name();
    // Everything is raised again for each case, so the one value lowered below is the sole reason
    // for a refusal.
    TestState::Level(player) = 400;
    for (const Stat each : {Stat::Strength, Stat::Agility, Stat::Intelligence, Stat::Wisdom})
      TestState::Attribute(player, each) = 1000;
    // For a need of 12 the item is tried at 11, where it must stay off, and at 12, where it must
    // be worn.
    for (const int32_t value : {need - 1, need}) {
      // Cleared so that the item is at index 0, whatever the previous round pushed out of the
      // slot.
      TestState::Inventory(player).Clear();
      player.ServerAddEntry(item);
      lacking(player) = value;
      Send(&Player::CmdEquipItem, 0);
      EXPECT_EQ(player.Worn(slot) == item, value == need) << item.Name() << " at " << value;
    }
  }

  const GameItem helmet = TestItem("Pad Helmet");
  TestState::Inventory(player).Clear();
  player.ServerAddEntry(helmet);
  // With the other three at 1, a demand for any of them beyond that would keep the helmet off.
  for (const Stat each : {Stat::Strength, Stat::Agility, Stat::Intelligence}) TestState::Attribute(player, each) = 1;
  TestState::Attribute(player, Stat::Wisdom) = helmet.ReqInteligence();
  Send(&Player::CmdEquipItem, 0);
  EXPECT_EQ(player.Worn(Slots::Ids::Helmet), helmet);
}

TEST_F(Belongings, AFullInventoryTakesOneSwapTooManyAndThenNothing) {
  const GameItem shield = TestItem("Small Round Shield");
  Player& player = Join({.inventory = {TestItem("Spear"), shield}, .equipment = {{Slots::OffHand, shield}}});
  const auto& notices = ann->Collect<GameCommunicateMessage>();
  Fill(player, 64);
  // Wearing the Spear takes one entry out, 64 to 63, and pushes the Short Sword and the shield
  // back in, which makes 65. The swap is let through although it ends above the limit.
  Send(&Player::CmdEquipItem, 0);
  EXPECT_EQ(player.Inventory().Count(), 65);

  const Loot& chest = LayChest({1, 0}, 30);
  const auto carried = Carried();
  // Index 0 is now the spare shield. Wearing it, taking the weapon off and picking up the feather
  // are all refused for lack of space, one notice each, while the 30 coins need no space and are
  // taken.
  Send(&Player::CmdEquipItem, 0);
  Send(&Player::CmdUnequipItem, Slots::Ids::Weapon);
  Send(&Player::CmdPickUpAll, chest.lootId);
  EXPECT_EQ(Carried(), carried);
  EXPECT_EQ(std::pair(player.Coins(), chest.drop.Count()), std::pair(uint64_t{30}, 1));
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0].message, kNoSpaceInInventory);
}

TEST_F(Belongings, LootIsTakenOnceAndOnlyInSightAndWhenItIsOnes) {
  Player& player = Join();
  // The far chest has no owner and the near one belongs to Bob, so each is refused for one reason:
  // distance or ownership.
  Loot& unseen = LayChest({40, 0}, 10);
  Loot& owned = LayChest({1, 0}, 10);
  owned.lootOwners.Add("Bob");
  for (const Loot* loot : {&unseen, &owned}) {
    Send(&Player::CmdPickUpAll, loot->lootId);
    for (const LootItem& entry : loot->drop) Send(&Player::CmdPickItem, loot->lootId, entry.lootItemId);
  }
  Send(&Player::CmdAttackEntity, owned.GetNetId());
  EXPECT_TRUE(player.Inventory().empty() && player.Coins() == 0);

  owned.lootOwners.Add("Ann");
  // Read before picking, since the entry leaves the chest with the first pick. The second request
  // then names an id that is gone and must not yield another feather.
  const uint32_t feather = owned.drop[0].lootItemId;
  Send(&Player::CmdPickItem, owned.lootId, feather);
  Send(&Player::CmdPickItem, owned.lootId, feather);
  EXPECT_THAT(Carried(), ElementsAre("Feather"));
}

TEST_F(Belongings, CoinsAreSharedWithTheLivingPartyNearby) {
  Player& player = Join({.level = 50});
  const GameItem ring = RingWith({EquipmentOptionType::GoldRateOption});
  // Bob stands exactly at the sharing distance of 15 and Far just beyond it, while Offline is a
  // member with no player in the world.
  Player& bob =
      server.Join({.name = "Bob", .level = 50, .position = {15, 0}, .equipment = {{Slots::LeftRing, ring}}}).OnServer();
  Player& far = server.Join({.name = "Far", .position = {15.1f, 0}}).OnServer();
  Party party(1, "Ann", "Bob");
  party.members->insert(party.members->end(), {"Far", "Offline"});
  TestState::Party(player) = party;
  const auto pick = [&](int32_t coins) {
    TestState::Coins(player) = 0;
    TestState::Coins(bob) = 0;
    Send(&Player::CmdPickUpAll, LayChest({1, 0}, coins).lootId);
    return std::vector{player.Coins(), bob.Coins(), far.Coins()};
  };
  // Two qualify, so 21 splits into 10 each and the odd coin is lost. Bob's ring then raises his 10
  // to 14.
  EXPECT_THAT(pick(21), ElementsAre(10, 14, 0));
  EXPECT_THAT(pick(3), ElementsAre(3, 0, 0)) << "too few to share";
  Kill(bob);
  Kill(player);
  // The dead get no share, but with nobody left to share with, the whole 21 goes to Ann, who
  // picked it up.
  EXPECT_THAT(pick(21), ElementsAre(21, 0, 0)) << "nobody qualifies";

  // From four below the cap, 5 coins would pass it and 4 reach it exactly; the purse must end at
  // the cap and not above.
  TestState::Coins(player) = Player::kMaxCoins - 4;
  player.ServerAddGold(5);
  player.ServerAddGold(4);
  EXPECT_EQ(player.Coins(), Player::kMaxCoins);
}

TEST_F(Belongings, PotionsAndEthersRestoreTheirShareOnSeparateCooldowns) {
  Player& player = Join({.inventory = {TestItem("Potion"), TestItem("Hi-Potion", 2), TestItem("Ether", 2)}});
  TestState::Attribute(player, Stat::Vitality) = 1322;
  TestState::Attribute(player, Stat::Wisdom) = 993;
  // Health starts at the same value as mana, so one number serves to measure both gains.
  TestState::Hp(player) = player.Mana();
  const int32_t start = player.Hp();
  player.DealDamage(0, DamageType::Miss, nullptr, 0, 0, HitKind::Blow);
  for (const uint8_t kind : {Kinds::HiPotion, Kinds::Potion, Kinds::Ether, Kinds::Ether})
    Local().CmdUseUsableItem(kind);
  ASSERT_TRUE(server.RunUntil([&] { return player.Hp() > start; }, 1));
  // The gains match 35 percent of 4001, which is 1400.35, and 20 percent of 1003, which is 200.6,
  // rounded to the nearest. The Potion is blocked by the Hi-Potion and the second Ether by the
  // first, but the first Ether is not held up by the Hi-Potion.
  EXPECT_EQ(std::pair(player.Hp() - start, player.Mana() - start), std::pair(1400, 201)) << "of 4001 and 1003";

  server.Run(4.6);
  // Still within the cooldown, so the Potion stays in the bag; 0.2 seconds later it is drunk.
  Send(&Player::CmdUseUsableItem, Kinds::Potion);
  EXPECT_THAT(Carried(), ElementsAre("Potion", "Hi-Potion", "Ether"));
  server.Run(0.2);
  // One point short of the maximum, to show that the surplus is cut off. The dead player's Ether
  // afterwards must not be used up.
  TestState::Hp(player) = 4000;
  Send(&Player::CmdUseUsableItem, Kinds::Potion);
  EXPECT_EQ(player.Hp(), 4001);
  Kill(player);
  Send(&Player::CmdUseUsableItem, Kinds::Ether);
  EXPECT_THAT(Carried(), ElementsAre("Hi-Potion", "Ether"));
}

TEST_F(Belongings, ACompanionFollowsWarpsChangesWithItsKindAndLeavesWithItsOwner) {
  const GameItem winging = TestItem("Winging");
  Player& player =
      Join({.level = 30, .inventory = {winging, TestItem("Safeguard")}, .equipment = {{Slots::Pet, winging}}});
  const Handle<PetController> first = Companions().at(0);
  EXPECT_EQ(ann->GetWorld().Find<PetController>()->ownerName.Get(), "Ann");
  Send(&Player::CmdMouseMove, {8, 0});
  server.Run(4);
  EXPECT_LT(Distance(first->Position(), player.Position() + Vec2(0, 0.8f)), 1);
  // The companion is moved within the warp itself: its position is checked without letting the
  // server run.
  player.Get<PlayerTravel>().ServerWarp({60, 0}, CharacterMapRegion::ValleyOfZaver);
  EXPECT_EQ(first->Position(), Vec2(60, 0));

  // Swapping one Winging for another keeps the same companion. The worn one goes to the end of the
  // bag, so index 0 is then the Safeguard, whose different kind replaces the companion.
  Send(&Player::CmdEquipItem, 0);
  EXPECT_TRUE(first);
  Send(&Player::CmdEquipItem, 0);
  EXPECT_FALSE(first);
  EXPECT_EQ(Companions().size(), 1u);
  ann->Logout();
  EXPECT_TRUE(Companions().empty());
}

TEST_F(Belongings, AWarpCallsOffTheCollectorsErrand) {
  Player& player = Join({.level = 30, .equipment = {{Slots::Pet, TestItem("Collector")}}});
  LayChest({4, 0}, 7).lootOwners.Add("Ann");
  const PetController& pet = *Companions().at(0);
  // The warp has to come while the pet is on its way, so the test waits until its target is the
  // chest.
  ASSERT_TRUE(server.RunUntil([&] { return pet.lootTarget.Get() == Vec2(4, 0); }, 3));
  player.Get<PlayerTravel>().ServerWarp({60, 0}, CharacterMapRegion::ValleyOfZaver);
  server.Run(1);
  EXPECT_EQ(pet.Position(), player.Position());
}

TEST_F(Belongings, ACollectorFetchesOnlyItsOwnersCoinsUntilItsLifeIsSpent) {
  GameItem collector = TestItem("Collector");
  collector.petLife = 2;
  Player& player = Join({.level = 30, .equipment = {{Slots::Pet, collector}}});
  // Amounts tell the chests apart. The first has no owner, the second no coins and the third is
  // too far away; only the 7 coins are fetched, at the cost of one of the pet's two lives.
  LayChest({2, 0}, 1000);
  LayChest({0, 2}).lootOwners.Add("Ann");
  LayChest({-9, 0}, 1000).lootOwners.Add("Ann");
  LayChest({4, 0}, 7).lootOwners.Add("Ann");
  server.Run(6);
  EXPECT_EQ(std::pair(player.Coins(), player.Pet().petLife), std::pair(uint64_t{7}, uint16_t{1}));

  LayChest({0, -4}, 3).lootOwners.Add("Ann");
  server.Run(3);
  EXPECT_EQ(player.Coins(), 10u);
  // The second trip uses up the last life. The pet is destroyed instead of going back to the bag,
  // and the feathers in the chests were never collected.
  EXPECT_TRUE(player.Pet().IsEmpty() && player.Inventory().empty() && Companions().empty());
}

}  // namespace
}  // namespace morvane
