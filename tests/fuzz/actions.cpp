/*
 * Lists what a fuzzed script can make an actor do and makes the values it is done with. Each entry
 * pairs a name with a function of one common signature, which either acts on the server directly
 * or sends a command or message from the client. The templates derive the needed values from the
 * types of the command's parameters or the message's fields and draw them in order from Arguments.
 * That object is passed by value, so an action's reading position is its own, and the same bytes
 * give the same numbers each time.
 */
#include "fuzz/actions.h"

#include "database/repositories.h"
#include "server/events/chaos_castle_dungeon_manager.h"
#include "server/events/devil_arena_manager.h"
#include "shared/model/chat_prefix.h"
#include "shared/model/zone_provider.h"
#include "shared/network/account_messages.h"
#include "shared/network/board_messages.h"
#include "shared/network/character_messages.h"
#include "support/event_stage.h"

namespace morvane::Fuzz {
namespace {

// Bytes 0 to 191 give honest numbers and the 64 from 192 to 255 give hostile ones, so about a
// quarter of random bytes are hostile.
constexpr uint8_t kFirstHostileByte = 192;

// The braces matter: they fix the evaluation from left to right, so the first parameter takes the
// first byte. In the parentheses of a function call the order would be open, and one input could
// play differently under another compiler. A command without parameters leaves arguments unused.
template <class... Args>
void SendCommand(const RemoteCall<Args...>& command, [[maybe_unused]] Arguments arguments) {
  std::apply(command, std::tuple<Args...>{arguments.Next<Args>()...});
}

// The command is a template argument, not a function argument, so that each one yields a plain
// function that fits Action::perform.
template <auto command>
void Command(TestServer&, TestClient& actor, Arguments arguments) {
  SendCommand(actor.Local().*command, arguments);
}

// Fields() refers to the message's own members, so the assignments fill the message itself. The
// comma fold runs them in the order of the fields, one Next for each.
template <class Message>
void Send(TestServer&, TestClient& actor, Arguments arguments) {
  Message message;
  std::apply([&]<class... F>(F&... fields) { ((fields = arguments.Next<F>()), ...); }, message.Fields());
  actor.Send(message);
}

// In quarters of a second, up to a little more than the wait of one who logs out.
void Wait(TestServer& server, TestClient&, Arguments arguments) { server.Skip(arguments.Next<uint8_t>() % 64 / 4.0); }

void Disconnect(TestServer&, TestClient& actor, Arguments) { actor.Disconnect(); }

// Moves the player on the server itself, without a command. The remainder keeps the index within
// the list, which must not be empty: with 5 portals, byte 12 picks number 2.
void StandAtPortal(TestServer&, TestClient& actor, Arguments arguments) {
  const auto portals = ZoneProvider::Portals();
  actor.OnServer().Teleport(portals[arguments.Next<uint8_t>() % portals.size()].position);
}

// Starts both events directly, so that a script can try the commands for entering them while they
// run.
void BeginEvents(TestServer&, TestClient&, Arguments) {
  DevilArenaManager::Singleton()->Event().Begin();
  ChaosCastleDungeonManager::Singleton()->Event().Begin();
}

// Each entity's state is asked when its turn comes, so one that died during an earlier turn is
// passed over.
void SlayMonsters(TestServer& server, TestClient& actor, Arguments) {
  for (GameEntity* entity : server.GetWorld().FindAll<GameEntity>()) {
    if (entity->IsSpawned() && !entity->IsPlayer() && !entity->IsDead()) Slay(*entity, actor.OnServer());
  }
}

// The damage equals all the hit points the player has left, and no attacker is given. A dead
// player is left alone.
void Die(TestServer&, TestClient& actor, Arguments) {
  Player& player = actor.OnServer();
  if (!player.IsDead()) player.DealDamage(player.Hp(), DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
}

// clang-format off
#define COMMAND(Name) {#Name, Command<&Player::Name>}
// The name in the table is spelled from the type itself, so the two cannot drift apart:
// MESSAGE(LogoutMessage) becomes {"LogoutMessage", Send<LogoutMessage>}.
#define MESSAGE(Name) {#Name, Send<Name>}
// The commands fuzzer picks an action by its place in this table and keeps that place in one byte.
// Entries beyond the first 256 could not be reached, and inserting or moving one changes what the
// stored scripts do.
constexpr Action kActions[] = {
  {"Wait", Wait}, {"Disconnect", Disconnect}, {"StandAtPortal", StandAtPortal}, {"BeginEvents", BeginEvents},
  {"SlayMonsters", SlayMonsters}, {"Die", Die},

  MESSAGE(LogoutMessage), MESSAGE(CharacterCreateMessage), MESSAGE(CharacterSelectMessage),
  MESSAGE(ClientSceneLoadedMessage), MESSAGE(DeleteCharacteMessage), MESSAGE(HuntingBoardRequestMessage),
  MESSAGE(OnlinePlayersBoardRequestMessage),

  COMMAND(CmdAddStat), COMMAND(CmdRespawn), COMMAND(CmdAssignSkill), COMMAND(CmdUnasignSkill), COMMAND(CmdLevelUpSkill),
  COMMAND(CmdResetStats), COMMAND(CmdResetProfession), COMMAND(CmdEnterArena), COMMAND(CmdEnterChaosCastle),
  COMMAND(CmdReceivePhantomGuardianBuff), COMMAND(CmdGetChaosCastleRewardChestItems), COMMAND(CmdWarpFromChaosCastle),
  COMMAND(CmdPickUpChaosDungeonRewardItem), COMMAND(CmdAcceptMainQuest), COMMAND(CmdCompleteMainQuest),
  COMMAND(CmdSetPvp), COMMAND(CmdAttackEntity), COMMAND(CmdChaseTarget), COMMAND(CmdChaseTargetWithSkill),
  COMMAND(CmdAutoAttack), COMMAND(CmdUseSkillOnTarget), COMMAND(CmdUseSkillOnPlayer), COMMAND(CmdUserNonTargetSkill),
  COMMAND(CmdGetRegionName), COMMAND(CmdStopMoving), COMMAND(CmdHandleInput), COMMAND(CmdMouseMove),
  COMMAND(CmdChangeLocation), COMMAND(CmdWaystoneWarp), COMMAND(CmdTownPortal), COMMAND(CmdEquipItem),
  COMMAND(CmdEquipWeaponAsOffhand), COMMAND(CmdEquipRing), COMMAND(CmdUnequipItem), COMMAND(CmdDropItem),
  COMMAND(CmdSwitchSet), COMMAND(CmdChangeSprite), COMMAND(CmdPickItem), COMMAND(CmdPickUpAll),
  COMMAND(CmdUseUsableItem), COMMAND(CmdBuyMerchantItem), COMMAND(CmdSellItemToMerchant),
  COMMAND(CmdTransferMoneyToStorage), COMMAND(CmdWithdrawMoneyFromStorage), COMMAND(CmdTransferItemToStorage),
  COMMAND(CmdWithdrawItemToStorage), COMMAND(CmdAddItemToMarket), COMMAND(CmdBuyMarketItem),
  COMMAND(CmdReturnMarketItem), COMMAND(CmdTakeMarketSellsCoins), COMMAND(CmdSendTradeInvitation),
  COMMAND(CmdTradeRequestAccept), COMMAND(CmdTradeRequestReject), COMMAND(CmdAddTradeOfferItem),
  COMMAND(CmdRemoveTradeOfferItem), COMMAND(CmdSetTradeCoins), COMMAND(CmdAddTradeChatMessage),
  COMMAND(CmdSetTradeStatus), COMMAND(CmdClearTrade), COMMAND(CmdStopTrading), COMMAND(CmdEnchanceItemWithDivine),
  COMMAND(CmdEnchanceItemWithBless), COMMAND(CmdCraftItem), COMMAND(CmdSendFriendRequest),
  COMMAND(CmdFriendRequestAccepted), COMMAND(CmdFriendRequestReject), COMMAND(CmdDeleteFriend),
  COMMAND(CmdSendChatMessage), COMMAND(CmdSendChatMessageWithType), COMMAND(CmdPartyInvite), COMMAND(CmdPartyAccept),
  COMMAND(CmdPartyReject), COMMAND(CmdLeaveParty), COMMAND(CmdDismissParty), COMMAND(CmdKickFromparty),
  COMMAND(CmdCreateGuild), COMMAND(CmdGuildInvite), COMMAND(CmdGuildAccept), COMMAND(CmdGuildReject),
  COMMAND(CmdChangePosition), COMMAND(CmdSaveGuildNotice), COMMAND(CmdDisbandGuild), COMMAND(CmdKickFromGuild),
  COMMAND(CmdLeaveGuild),
};
// clang-format on

}  // namespace

std::span<const Action> Actions() { return kActions; }

// A byte below 192 stands for itself; a larger one picks one of the twelve hostile numbers by
// remainder. Byte 200 leaves 8 and gives Player::kMaxCoins. Next then casts the result to the
// parameter's type, which is how negative numbers arise: in an int, UINT64_MAX becomes -1,
// UINT64_MAX - 9 becomes -10 and 1ull << 31 the lowest value.
uint64_t Arguments::NextNumber() {
  constexpr uint64_t kHostile[] = {255,        256,       1'000'000,         INT32_MAX / 5, INT32_MAX,  1ull << 31,
                                   UINT32_MAX, INT64_MAX, Player::kMaxCoins, 1ull << 63,    UINT64_MAX, UINT64_MAX - 9};
  const uint8_t byte = NextByte();
  return byte < kFirstHostileByte ? byte : kHostile[byte % std::size(kHostile)];
}

float Arguments::NextFloat() {
  using Limits = std::numeric_limits<float>;
  constexpr float kHostile[] = {Limits::quiet_NaN(),
                                Limits::infinity(),
                                Limits::max(),
                                Limits::lowest(),
                                Limits::denorm_min(),
                                1e-22f,
                                1e19f,
                                -3e9f};
  const uint8_t byte = NextByte();
  return byte < kFirstHostileByte ? (byte % 2 ? -0.25f : 0.25f) * byte : kHostile[byte % std::size(kHostile)];
}

// Every byte picks a text by remainder, without the border between honest and hostile that numbers
// have. The first seven texts must stay in the order of the enum in Arguments. The s suffix on
// "Ann\0x" keeps the zero byte and the x after it, which a plain literal would lose on conversion.
std::string Arguments::NextText() {
  using namespace std::string_literals;
  // clang-format off
  static const std::string kTexts[] = {
    "Ann", "Bob", "Cid", "Wolves", "male_1", "Bob hello", "0123456789abcdef01234567",
    "", " ", "ann", "Ann\0x"s, "\n", "{} {0} %s", "../male_1", "$where", ".*(", "Żółć\U0001F409", "<b>",
    std::string(ChatPrefix::Party) + "hi", std::string(ChatPrefix::Guild) + "hi", std::string(ChatPrefix::Global) + "hi",
    std::string(ChatPrefix::Whisper) + "Cid hi", std::string(ChatPrefix::Whisper),
    std::string(BaseConstants::ChatInputFieldLimit, 'x'), std::string(Writer::kLongestText, 'x'),
  };
  // clang-format on
  const size_t choice = NextByte() % std::size(kTexts);
  // A listing's identifier is known only once the listing exists, so it is looked up when the
  // action is played. The market is read for this choice alone. If it is empty, the text from the
  // table stands in: 24 hexadecimal digits, the form of an identifier that belongs to no listing.
  const auto listings = choice == kListing ? MarketItemRepository::Query().ToList() : std::vector<MarketItem>();
  return listings.empty() ? kTexts[choice] : listings.front().Id.ToString();
}

}  // namespace morvane::Fuzz
