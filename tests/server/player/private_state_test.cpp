/*
 * Plays short scenes between three clients over TCP and then searches the raw bytes that each one
 * was sent, as well as looking at the state its world ended up with. The server's copy of Ann is
 * filled with recognisable values, ordinary commands make her partly visible to Bob, and the
 * recorded streams show how far each value travelled. The streams are indexed by the order of the
 * Join calls, so Ann is 0, Bob 1 and Cid 2.
 */
#include <gmock/gmock.h>

#include "platform/net/tcp_transport.h"
#include "support/company.h"
#include "support/recording_transport.h"
#include "support/test_server.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// Looks for the part as one unbroken run of bytes. An empty part gives an empty match and so
// counts as not held, which the paired check on the owner's stream would expose.
bool Holds(const Bytes& stream, const Bytes& part) { return !std::ranges::search(stream, part).empty(); }

// Items of one name differ here only by their options, so a hit in a stream points to one
// particular item and not merely to some Ring.
GameItem Marked(std::string_view name, std::vector<EquipmentOptionType> options) {
  GameItem item = TestItem(name, 1, 7);
  item.SetOptions(std::optional(std::move(options)));
  return item;
}

TEST(PrivateState, NoByteOfAnothersBelongingsReachesAThirdClientWhileTheTradePartnerSeesTheOffer) {
  // Real sockets, keeping what each client receives, in the order the clients connected.
  const auto network = std::make_shared<RecordingTransport>(MakeTcpTransport());
  // The steps outrun the sockets, and the listener hands connections over from a thread of its own: a silence counted
  // in steps would end connections that are merely waiting.
  network->silenceLimit = 0;
  TestServer server({.network = network});
  using Option = EquipmentOptionType;
  const GameItem carried = Marked("Ring", {Option::IncreaseMaxHpOption, Option::ExperienceOption});
  const GameItem offered = Marked("Ring", {Option::IncreaseMaxManaOption, Option::DefenseSuccesRateOption});
  const GameItem stored = Marked("Ring", {Option::DecreaseIncomingDamageOption, Option::IncreaseMaxHpOption});
  const GameFriend secretFriend{"Zebulon", 31, 2, false};
  // Eight different bytes, none of them zero, so that a chance match in the stream is very
  // unlikely.
  constexpr uint64_t kStorageCoins = 0x0123456789ABCDEF;

  TestClient& ann = server.Join({.name = "Ann", .coins = 987'654'321, .inventory = {carried, offered}});
  TestClient& bob = server.Join({.name = "Bob", .position = {1, 0}});
  TestClient& cid = server.Join({.name = "Cid", .position = {0, 1}});
  Player& annOnServer = ann.OnServer();
  TestState::Storage(annOnServer).Add(stored);
  TestState::StorageCoins(annOnServer) = kStorageCoins;
  TestState::FriendsList(annOnServer).Set(secretFriend.name, secretFriend);

  // Each side waits until it sees the other's step before it answers. The commands travel on
  // separate connections, so without the waits Bob's acceptance could overtake the invitation.
  ann.Local().CmdSendTradeInvitation("Bob");
  bob.AwaitOrSettle([&] { return bob.Local().TradeRequestFrom() == "Ann"; });
  bob.Local().CmdTradeRequestAccept();
  ann.AwaitOrSettle([&] { return ann.Local().IsTrading(); });
  // Slot 1 holds the offered ring, as the inventory was given as carried, offered. The coins are
  // sent after it, so waiting below for the 40 to reach Bob covers the item too.
  ann.Local().CmdAddTradeOfferItem(1);
  ann.Local().CmdSetTradeCoins(40);
  // Looks Ann up afresh in the given client's world. The result is dereferenced without a check,
  // so she must be spawned there.
  const auto annAsSeenBy = [&](TestClient& client) -> Player& {
    return *FindSpawned<Player>(client.GetWorld(), annOnServer.GetNetId());
  };
  bob.AwaitOrSettle([&] { return annAsSeenBy(bob).TradeOfferCoins() == 40; });
  EXPECT_THAT(annAsSeenBy(bob).TradeOfferItems().Items(), ElementsAre(1));
  EXPECT_EQ(annAsSeenBy(bob).Inventory()[1], offered);

  ann.Local().CmdStopTrading();
  // Bob has to know that the trade is over before the third ring is added, or it could still reach
  // him as a partner.
  bob.AwaitOrSettle([&] { return !annAsSeenBy(bob).IsTrading(); });
  annOnServer.ServerAddEntry(Marked("Ring", {Option::ExperienceOption, Option::DefenseSuccesRateOption}));
  ann.AwaitOrSettle([&] { return ann.Local().Inventory().Count() == 3; });
  EXPECT_EQ(annAsSeenBy(bob).Inventory().Count(), 2) << "a former partner is told no more";

  const Bytes& toAnn = *network->received.at(0);
  const Bytes& toCid = *network->received.at(2);
  // The order matters: the first two are what Ann carries, and the check on Bob's stream skips
  // exactly these with subspan(2).
  const Bytes secrets[] = {ToBytes(carried),      ToBytes(offered),       ToBytes(stored),
                           ToBytes(secretFriend), ToBytes(kStorageCoins), ToBytes(uint64_t{987'654'321})};
  for (const Bytes& secret : secrets) {
    EXPECT_TRUE(Holds(toAnn, secret)) << "the owner is sent it, so the search would find it";
    EXPECT_FALSE(Holds(toCid, secret));
  }
  // The partner is sent what she carries, and nothing that is only hers: storage, friends, coins.
  const Bytes& toBob = *network->received.at(1);
  EXPECT_TRUE(Holds(toBob, ToBytes(carried)));
  for (const Bytes& secret : std::span(secrets).subspan(2)) EXPECT_FALSE(Holds(toBob, secret));
  Player& annAtCid = annAsSeenBy(cid);
  EXPECT_TRUE(annAtCid.Inventory().empty() && annAtCid.Storage().empty() && annAtCid.FriendsList().empty());
  // The name did arrive, so the empty collections above are not just those of an object that was
  // never filled.
  EXPECT_EQ(annAtCid.Nickname(), "Ann");
}

// What a stranger's client draws of a player: the guild's name and the player's own rank in it, whether it is in a
// party, and the weapons of the set in hand.
TEST(PrivateState, AStrangerIsSentOfAnothersGuildPartyAndWeaponsOnlyWhatItsClientShows) {
  // Real sockets, keeping what each client receives, in the order the clients connected.
  const auto network = std::make_shared<RecordingTransport>(MakeTcpTransport());
  TestServer server({.network = network});
  using Option = EquipmentOptionType;
  const GameItem held = Marked("Short Sword", {Option::IncreaseMaxHpOption});
  const GameItem spare = Marked("Short Sword", {Option::ExperienceOption, Option::DefenseSuccesRateOption});
  const std::string notice = "Meet at the old well at nine";
  const Vec2 hall = server.PositionOf(NpcType::GuildMaster);
  // Both slots are filled from the start, so the second weapon exists on the server while only the
  // first is in hand.
  TestClient& ann =
      server.Join({.name = "Ann",
                   .position = hall,
                   .equipment = {{CharacterEquipmentType::Weapon, held}, {CharacterEquipmentType::SubWeapon, spare}}});
  TestClient& bob = server.Join({.name = "Bob", .position = hall + Vec2(1, 0)});
  TestClient& cid = server.Join({.name = "Cid", .position = hall + Vec2(0, 1)});
  FoundGuild(server, ann.Local(), "Owls");
  JoinGuild(server, ann.Local(), bob.Local());
  ann.Local().CmdSaveGuildNotice(notice);
  JoinParty(server, ann.Local(), bob.Local());
  // Waits for the last two changes to come back to Ann; the Settle after it lets the others'
  // clients catch up before their streams are judged.
  ann.AwaitOrSettle([&] { return ann.Local().Guild().notice == notice && ann.Local().InParty(); });
  server.Settle();

  const Player& annOnServer = ann.OnServer();
  const auto annAsSeenBy = [&](TestClient& client) -> Player& {
    return *FindSpawned<Player>(client.GetWorld(), annOnServer.GetNetId());
  };
  // A copy taken before the sets are switched. Once Ann draws the spare sword, Cid is meant to be
  // shown it.
  const Bytes toCid = *network->received.at(2);
  std::vector<Bytes> secrets{ToBytes(notice), ToBytes(spare)};
  for (const GameGuildMember& member : annOnServer.Guild().members.value()) secrets.push_back(ToBytes(member.dbId));
  for (const Bytes& secret : secrets) {
    EXPECT_TRUE(Holds(*network->received.at(0), secret)) << "the owner is sent it, so the search would find it";
    EXPECT_FALSE(Holds(toCid, secret));
  }
  // Bob shares both guild and party with Ann, yet his view of her object is held to the same
  // limits as Cid's.
  for (TestClient* stranger : {&bob, &cid}) {
    const Player& seen = annAsSeenBy(*stranger);
    EXPECT_EQ(seen.Guild().name, "Owls");
    EXPECT_EQ(seen.Guild().GetRank("Ann"), GameGuildRank::Master);
    EXPECT_FALSE(seen.Guild().notice.has_value());
    // The guild has two members, but her object lists only Ann herself, which is enough to look up
    // her rank.
    EXPECT_EQ(seen.Guild().members->size(), 1u);
    EXPECT_TRUE(seen.InParty());
    EXPECT_FALSE(seen.Party().members.has_value());
    EXPECT_EQ(seen.ActiveWeapon(), held);
    EXPECT_FALSE(seen.Equipment().Contains(CharacterEquipmentType::Ids::SubWeapon));
  }

  ann.Local().CmdSwitchSet();
  cid.AwaitOrSettle([&] { return annAsSeenBy(cid).ActiveWeapon() == spare; });
  EXPECT_EQ(annAsSeenBy(cid).ActiveWeapon(), spare);
  // The view follows the hand: the spare sword appears and the one put away disappears, while Ann
  // herself keeps both, as the last check shows.
  EXPECT_FALSE(annAsSeenBy(cid).Equipment().Contains(CharacterEquipmentType::Ids::Weapon));
  EXPECT_EQ(ann.Local().Equipment().Count(), annOnServer.Equipment().Count());
}

}  // namespace
}  // namespace morvane
