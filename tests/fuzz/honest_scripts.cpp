/*
 * Builds fixed scenes of play as lists of small steps, each holding an actor, an action and up to
 * six argument bytes. Do looks an action up by name and stores its index in Actions(), the table
 * in which Stage::Play finds it again. HonestScripts sets up a Stage only to read the ids that
 * some arguments need, so the scripts fit a stage that hands out the same ids. Before they are
 * returned, ExpectEveryCommand holds them against the commands that a player offers, and a gap
 * ends the process through Fail.
 */
#include "fuzz/actions.h"
#include "fuzz/stage.h"
#include "shared/entities/loot.h"
#include "shared/monsters/monster.h"

namespace morvane::Fuzz {
namespace {

// Each serves both as the actor of a step and as an argument byte. They are not the lower-case
// ann, bob and cid of HonestScripts, which are net ids read from the stage.
constexpr uint8_t kAnn = Arguments::kAnn, kBob = Arguments::kBob, kCid = Arguments::kCid;
// Used as arguments only: bytes to which Arguments gives a meaning.
constexpr uint8_t kWord = Arguments::kWord, kListing = Arguments::kListing;

// Takes at most six arguments, the size of Step::arguments; those left out stay zero. Each is cut
// down to one byte, so a fraction is dropped and a value above 255 loses its high bits.
template <class... T>
Step Do(uint8_t actor, std::string_view name, T... arguments) {
  // The name must match exactly. A misspelt one stops the program here instead of yielding a step
  // that does something else.
  const auto action = std::ranges::find(Actions(), name, &Action::name);
  if (action == Actions().end()) Fail(fmt::format("There is no action {}", name));
  // Stage::Play takes this byte modulo the size of the table, so the index comes back unchanged as
  // long as it fits in a byte, that is in a table of up to 256 actions.
  return {actor, static_cast<uint8_t>(action - Actions().begin()), {static_cast<uint8_t>(arguments)...}};
}

// The byte counts quarters of a second: Wait(1) sends 4 and Wait(15.5) sends 62. The longest wait
// that fits is 63.75 seconds, and anything finer than a quarter is cut off.
Step Wait(double seconds) { return Do(kAnn, "Wait", seconds * 4); }

// Ann takes up the weapon in that place, and tries each skill of its class in every way.
Script EverySkill(uint8_t place, WeaponType weapon, NetId foe, NetId ally) {
  // The place is an index into Belongings in stage.cpp and has to agree with the class given
  // beside it: place 4 is the Short Bow, so it goes with WeaponType::Bow.
  Script script = {Do(kAnn, "CmdEquipItem", place)};
  // value() throws for a class without a tree of active skills, so a script is never built for a
  // weapon that has nothing to try.
  const CharacterSkillType::List tree = CharacterSkillType::GetActiveByWeaponType(weapon.Id).value();
  for (const CharacterSkillType skill : tree) {
    // Adds four steps for each skill. The ids of foe and ally pass through Do as single bytes, so
    // they must stay below 256 to arrive whole.
    script.insert(script.end(),
                  {Do(kAnn, "CmdUseSkillOnTarget", skill.Id, foe), Do(kAnn, "CmdUseSkillOnPlayer", skill.Id, ally),
                   Do(kAnn, "CmdUserNonTargetSkill", skill.Id), Wait(1)});
  }
  return script;
}

// Keeps the scripts complete when a command is added. It checks that a command is sent, not that
// it succeeds.
void ExpectEveryCommand(const std::vector<Script>& scripts, const Player& player) {
  for (const RemoteCallBase* call : player.RemoteCalls()) {
    // Calls on other routes need no script.
    if (call->Route() != CallRoute::Command) continue;
    const auto sends = [&](const Script& script) {
      // Do serves here only to turn the name into an action index. A command that has no entry in
      // Actions() therefore already fails inside Do, with another message than the one below.
      return std::ranges::count(script, Do(kAnn, call->Name()).action, &Step::action) > 0;
    };
    // One script that sends the command is enough.
    if (std::ranges::none_of(scripts, sends)) Fail(fmt::format("No script sends {}", call->Name()));
  }
}

}  // namespace

std::vector<Script> HonestScripts() {
  // Has to stay alive while the ids are read, as the players, monsters and loot below belong to
  // its world.
  Stage stage;
  World& world = stage.server.GetWorld();
  // Relies on the Stage constructor having brought all three players online.
  const auto idOf = [](const char* name) { return Player::OnlinePlayers().Find(name)->GetNetId(); };
  const NetId ann = idOf("Ann"), bob = idOf("Bob"), cid = idOf("Cid");
  // Depends on the order of the monsters: MakeContent lists the TrainingDummy first and the Crab
  // second. With fewer than two monsters, at() throws.
  const NetId dummy = world.FindAll<Monster>().at(0)->GetNetId(), crab = world.FindAll<Monster>().at(1)->GetNetId();
  const std::vector<Loot*> bags = world.FindAll<Loot>();
  // The world may also hold Loot objects that are not spawned, so the first one need not do. The
  // Stage constructor drops a bag holding a Ring and Potions.
  const Loot& chest = **std::ranges::find_if(bags, &Loot::IsSpawned);
  // Bob picks this single entry out of the bag, after which Ann asks for all the rest.
  const uint32_t loot = chest.lootId, lootItem = chest.drop[0].lootItemId;
  const uint8_t slash = CharacterSkillType::Ids::CuttingSlash, sword = WeaponType::Sword.Id;

  // clang-format off
  std::vector<Script> scripts = {
    {Do(kAnn, "CmdAddStat", Stat::Agility), Do(kAnn, "CmdLevelUpSkill", slash, 1, sword),
     Do(kAnn, "CmdAssignSkill", slash, 0, EquipmentSet::One), Do(kAnn, "CmdUnasignSkill", 0, EquipmentSet::One),
     Do(kAnn, "CmdResetStats", Stat::Wisdom, ResetAmount::Five), Do(kAnn, "CmdResetProfession", sword),
     Do(kAnn, "CmdReceivePhantomGuardianBuff"), Do(kAnn, "CmdAcceptMainQuest"), Do(kAnn, "SlayMonsters"),
     Do(kAnn, "CmdCompleteMainQuest"), Do(kAnn, "Die"), Wait(1), Do(kAnn, "CmdRespawn")},

    {Do(kAnn, "CmdEnterArena", 1), Do(kBob, "CmdEnterChaosCastle", 2), Do(kAnn, "BeginEvents"), Wait(1),
     Do(kBob, "SlayMonsters"), Do(kBob, "SlayMonsters"), Do(kBob, "SlayMonsters"), Do(kBob, "SlayMonsters"),
     Do(kBob, "SlayMonsters"), Do(kBob, "SlayMonsters"), Do(kBob, "SlayMonsters"), Do(kBob, "SlayMonsters"),
     Do(kBob, "SlayMonsters"), Do(kBob, "CmdGetChaosCastleRewardChestItems", 2),
     Do(kBob, "CmdPickUpChaosDungeonRewardItem", 0, 2), Do(kBob, "CmdWarpFromChaosCastle"), Do(kAnn, "CmdTownPortal")},

    {Do(kAnn, "CmdAutoAttack"), Do(kAnn, "CmdAttackEntity", crab), Wait(2), Do(kAnn, "CmdChaseTarget", dummy), Wait(1),
     Do(kAnn, "CmdChaseTargetWithSkill", dummy, slash), Wait(1), Do(kAnn, "CmdSetPvp"), Do(kBob, "CmdSetPvp"),
     Do(kAnn, "CmdAttackEntity", bob), Wait(1), Do(kBob, "CmdChaseTarget", cid), Wait(2),
     Do(kAnn, "CmdUseUsableItem", TestItem("Potion").UsableItemType().Id)},

    {Do(kAnn, "CmdHandleInput", 4, 4), Wait(1), Do(kAnn, "CmdStopMoving"), Do(kAnn, "CmdMouseMove", 3, 2), Wait(1),
     Do(kBob, "CmdWaystoneWarp", WarpPoint::CaveOne), Do(kBob, "CmdGetRegionName"), Do(kAnn, "StandAtPortal", 0),
     Do(kAnn, "CmdChangeLocation"), Do(kAnn, "CmdTownPortal"), Do(kBob, "LogoutMessage"), Do(kCid, "Disconnect"),
     Wait(15.5), Do(kBob, "OnlinePlayersBoardRequestMessage"), Do(kCid, "HuntingBoardRequestMessage", kWord)},

    {Do(kAnn, "CmdEquipItem", 18), Do(kAnn, "CmdEquipItem", 9), Do(kAnn, "CmdEquipRing", 7, true),
     Do(kAnn, "CmdEquipItem", 6), Do(kAnn, "CmdEquipWeaponAsOffhand", 0), Do(kAnn, "CmdSwitchSet"),
     Do(kAnn, "CmdUnequipItem", CharacterEquipmentType::Ids::Boots), Do(kAnn, "CmdDropItem", 1),
     Do(kAnn, "CmdChangeSprite", Arguments::kLook), Do(kBob, "CmdPickItem", loot, lootItem),
     Do(kAnn, "CmdPickUpAll", loot)},

    {Do(kAnn, "CmdCraftItem", 4, 13, 14, 15, 16, 1), Do(kBob, "CmdEnchanceItemWithBless", 0, 1),
     Do(kBob, "CmdEnchanceItemWithDivine", 0), Do(kAnn, "CmdBuyMerchantItem", 0, 9, NpcType::PotionSeller),
     Do(kAnn, "CmdSellItemToMerchant", 10, 2), Do(kBob, "CmdTransferMoneyToStorage", 100),
     Do(kBob, "CmdWithdrawMoneyFromStorage", 50), Do(kBob, "CmdTransferItemToStorage", 10),
     Do(kBob, "CmdWithdrawItemToStorage", 0)},

    {Do(kAnn, "CmdAddItemToMarket", 10, 90, 5), Do(kBob, "CmdBuyMarketItem", kListing),
     Do(kAnn, "CmdTakeMarketSellsCoins"), Do(kBob, "CmdAddItemToMarket", 13, 150, 1),
     Do(kBob, "CmdReturnMarketItem", kListing)},

    {Do(kAnn, "CmdSendTradeInvitation", kCid), Do(kCid, "CmdTradeRequestReject"),
     Do(kAnn, "CmdSendTradeInvitation", kBob), Do(kBob, "CmdTradeRequestAccept"), Do(kAnn, "CmdAddTradeOfferItem", 10),
     Do(kAnn, "CmdAddTradeOfferItem", 1), Do(kAnn, "CmdRemoveTradeOfferItem", 1), Do(kBob, "CmdSetTradeCoins", 70),
     Do(kAnn, "CmdAddTradeChatMessage", kWord), Do(kAnn, "CmdSetTradeStatus", TradeStatus::Accepted),
     Do(kBob, "CmdSetTradeStatus", TradeStatus::Accepted), Do(kAnn, "CmdSendTradeInvitation", kCid),
     Do(kCid, "CmdTradeRequestAccept"), Do(kCid, "CmdStopTrading"), Do(kAnn, "CmdClearTrade")},

    {Do(kAnn, "CmdSendFriendRequest", bob), Do(kBob, "CmdFriendRequestAccepted", ann),
     Do(kCid, "CmdSendFriendRequest", ann), Do(kAnn, "CmdFriendRequestReject", cid), Do(kAnn, "CmdDeleteFriend", kBob),
     Do(kAnn, "CmdSendChatMessage", kWord),
     Do(kAnn, "CmdSendChatMessageWithType", Arguments::kWhisper, ChatMessageType::Private)},

    {Do(kAnn, "CmdPartyInvite", kBob), Do(kBob, "CmdPartyAccept"), Do(kAnn, "CmdPartyInvite", kCid),
     Do(kCid, "CmdPartyReject"), Do(kAnn, "CmdPartyInvite", kCid), Do(kCid, "CmdPartyAccept"), Do(kBob, "SlayMonsters"),
     Do(kAnn, "CmdSendChatMessageWithType", kWord, ChatMessageType::Party), Do(kAnn, "CmdKickFromparty", kCid),
     Do(kBob, "CmdLeaveParty"), Do(kAnn, "CmdDismissParty")},

    {Do(kAnn, "CmdCreateGuild", kWord), Do(kAnn, "CmdGuildInvite", kBob), Do(kBob, "CmdGuildAccept"),
     Do(kAnn, "CmdChangePosition", kBob, GameGuildRank::Vice), Do(kBob, "CmdGuildInvite", kCid),
     Do(kCid, "CmdGuildReject"), Do(kBob, "CmdGuildInvite", kCid), Do(kCid, "CmdGuildAccept"),
     Do(kAnn, "CmdSaveGuildNotice", kWord), Do(kAnn, "CmdSendChatMessageWithType", kWord, ChatMessageType::Guild),
     Do(kAnn, "CmdKickFromGuild", kCid), Do(kBob, "CmdLeaveGuild"), Do(kAnn, "CmdDisbandGuild")},

    EverySkill(0, WeaponType::Sword, dummy, bob), EverySkill(1, WeaponType::Axe, dummy, bob),
    EverySkill(2, WeaponType::Spear, dummy, bob), EverySkill(3, WeaponType::Mace, dummy, bob),
    EverySkill(4, WeaponType::Bow, dummy, bob), EverySkill(5, WeaponType::Staff, dummy, bob),
  };
  // clang-format on
  ExpectEveryCommand(scripts, *Player::OnlinePlayers().Find("Ann"));
  // The steps hold plain bytes and no pointers, so they stay valid after the stage ends here.
  return scripts;
}

}  // namespace morvane::Fuzz
