// What each client is sent of a player, member by member: the player's own client, its trade partner, a member of its
// party, a member of its guild and a stranger, while the player's guild, party and equipment change during a trade.
// The members and their audiences are read from the player's declarations, so a new member is covered as it comes.
#include <gmock/gmock.h>

#include "shared/skills/shared_types.h"
#include "support/company.h"
#include "support/test_server.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Slot = CharacterEquipmentType;

std::vector<uint8_t> Whole(const SyncedMember& member) {
  Writer writer;
  member.WriteAll(writer);
  return writer.Data();
}

// What a client of this sight is sent of the member when it is sent it.
std::vector<uint8_t> AsSeenWith(const SyncedMember& member, Audience sight) {
  Writer writer;
  member.WriteAllFor(writer, sight);
  return writer.Data();
}

class AudienceTest : public testing::Test {
 protected:
  struct Observer {
    const char* who;
    TestClient& client;
    Audience sight;
  };

  AudienceTest() {
    RegisterSharedTypes(_defaults);
    Player& ann = _ann.OnServer();
    FoundGuild(_server, _ann.Local(), "Owls");
    JoinGuild(_server, _ann.Local(), _dee.Local());
    JoinParty(_server, _ann.Local(), _cid.Local());
    _ann.Local().CmdSwitchSet();
    _ann.Local().CmdAutoAttack();
    _eve.Local().CmdSendFriendRequest(ann.GetNetId());
    _server.Settle();
    GiveEveryMemberAValue(ann);

    _ann.Local().CmdSendTradeInvitation("Bob");
    _server.Settle();
    _bob.Local().CmdTradeRequestAccept();
    _server.Settle();
    _ann.Local().CmdAddTradeOfferItem(0);
    _ann.Local().CmdSetTradeCoins(40);
    _ann.Local().CmdAddTradeChatMessage("a fair price");
    _ann.Local().CmdSetTradeStatus(TradeStatus::Accepted);
    _server.Settle();
  }

  // What play would take long to reach.
  static void GiveEveryMemberAValue(Player& ann) {
    ann.Facing()->Set({1, 0});
    TestState::CastingSkillName(ann) = "Fire Ball";
    TestState::CastingSkillStart(ann) = 1e6;
    TestState::CastingSkillEnd(ann) = 1e6 + 1;
    TestState::Debuffs(ann).Set(DebuffType::ShatterDefence, {.duration = 1e6f, .value = 3});
    TestState::Buffs(ann).Set(BuffType::Protect, {.duration = 1e6, .value = 4});
    TestState::PartyInvitationFrom(ann) = "Gil";
    TestState::GuildInvitationFrom(ann) = "Hal";
    TestState::StorageCoins(ann) = 17;
    ann.SetOutlawPoints(BaseConstants::OutlawPointPerKill);
    TestState::Points(ann) = 24;
    TestState::PotionNextTimeUse(ann) = 1e6f;
    TestState::EtherNextTimeUse(ann) = 1e6f;
    TestState::PvpOn(ann) = true;
    TestState::SkillAnimationWaitingTo(ann) = 37;
    TestState::MainQuestProgress(ann) = 1;
    TestState::MainQuestAccepted(ann) = true;
    TestState::MainQuestDone(ann) = true;
    TestState::MainQuestFirstProgress(ann) = 2;
    TestState::MainQuestSecondProgress(ann) = 3;
    TestState::Outlaws(ann).Add(999);
    TestState::Storage(ann).Add(TestItem("Ether"));
    TestState::FriendsList(ann).Set("Zed", {"Zed", 31, 2, false});
    TestState::Professions(ann).Set(1, {.type = 1, .level = 2});
    TestState::Skills(ann).Set(2, {.level = 1, .characterSkillType = 2});
    TestState::PassivesInForce(ann).Set(3, 0.5f);
  }

  // Every member, for every observer, is what its declared audience is sent: the owner the whole of it, the others
  // the share that their sight is sent, and nothing, its starting value, where their sight is not in its audience.
  void ExpectEachSeesItsShare(const std::string& when) {
    SCOPED_TRACE(when);
    _server.Settle();
    const Player& ann = _ann.OnServer();
    const Player& fresh = _defaults.Instantiate<Player>(Player::kTemplateName);
    ASSERT_EQ(ann.MemberCount(), fresh.MemberCount());
    const Observer observers[] = {{"the owner", _ann, Audience::Owner},
                                  {"the trade partner", _bob, Audience::OwnerAndPeer},
                                  {"a party member", _cid, Audience::Everyone},
                                  {"a guild member", _dee, Audience::Everyone},
                                  {"a stranger", _eve, Audience::Everyone}};
    for (size_t number = 0; number < ann.MemberCount(); ++number) {
      const SyncedMember& member = ann.Member(number);
      const std::vector<uint8_t> none = Whole(fresh.Member(number));
      if (_firstLook) {
        EXPECT_NE(Whole(member), none) << "member " << number
                                       << " is at its starting value, so nobody's share of it is tested: give it one";
      }
      for (const Observer& observer : observers) {
        const Player* copy = FindSpawned<Player>(observer.client.GetWorld(), ann.GetNetId());
        ASSERT_TRUE(copy) << observer.who;
        const std::vector<uint8_t> expected =
            member.GetAudience() <= observer.sight ? AsSeenWith(member, observer.sight) : none;
        EXPECT_EQ(Whole(copy->Member(number)), expected) << "member " << number << " as " << observer.who << " sees it";
      }
    }
    _firstLook = false;
  }

  bool _firstLook = true;
  TestServer _server;
  World _defaults{Role::Client, ShippedContent()};
  const Vec2 _hall = _server.PositionOf(NpcType::GuildMaster);
  TestClient& _ann = _server.Join(
      {.name = "Ann",
       .level = 20,
       .position = _hall,
       .coins = 1000,
       .inventory = {TestItem("Bow"), TestItem("Potion", 3)},
       .equipment = {{Slot::Weapon, TestItem("Short Sword", 1, 7)}, {Slot::SubWeapon, TestItem("Short Sword", 1, 5)}}});
  TestClient& _bob = _server.Join({.name = "Bob", .position = _hall + Vec2(1, 0)});
  TestClient& _cid = _server.Join({.name = "Cid", .position = _hall + Vec2(0, 1)});
  TestClient& _dee = _server.Join({.name = "Dee", .position = _hall + Vec2(-1, 0)});
  TestClient& _eve = _server.Join({.name = "Eve", .position = _hall + Vec2(0, -1)});
};

TEST_F(AudienceTest, EachAudienceIsSentItsShareOfEveryMemberWhileGuildPartyAndEquipmentChangeInATrade) {
  ExpectEachSeesItsShare("as the trade begins");

  _ann.Local().CmdSaveGuildNotice("Meet at the old well at nine");
  ExpectEachSeesItsShare("once the guild's notice changes");
  _ann.Local().CmdChangePosition("Dee", GameGuildRank::Vice);
  ExpectEachSeesItsShare("once a guild member's rank changes");

  TestClient& fay = _server.Join({.name = "Fay", .position = _hall + Vec2(2, 0)});
  JoinParty(_server, _ann.Local(), fay.Local());
  ExpectEachSeesItsShare("once the party gains a member");

  _ann.Local().CmdSwitchSet();
  ExpectEachSeesItsShare("once the other set is in hand");
  _ann.OnServer().ServerTakeOff(Slot::Ids::SubWeapon);
  ExpectEachSeesItsShare("once a weapon is taken off");
  EXPECT_TRUE(_bob.OnServer().IsTrading());
}

}  // namespace
}  // namespace morvane
