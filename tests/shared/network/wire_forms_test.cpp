/*
 * Compares the exact bytes of records and messages with hand-written hexadecimal. ExpectWire
 * carries the records and messages: it encodes a value, compares the result, and decodes it again,
 * so each line covers both directions. The remaining checks deal with what a round trip alone
 * would not show: identifiers that must differ, values that are not sent, and input that must be
 * refused.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/net/channel.h"
#include "shared/model/buff_model.h"
#include "shared/model/equiped_skills.h"
#include "shared/model/floating_value_type.h"
#include "shared/model/game_friend.h"
#include "shared/model/game_guild.h"
#include "shared/model/game_profession.h"
#include "shared/model/game_skill.h"
#include "shared/model/party.h"
#include "shared/network/account_messages.h"
#include "shared/network/admin_messages.h"
#include "shared/network/board_messages.h"
#include "shared/network/character_messages.h"
#include "shared/network/notice_messages.h"

namespace morvane {
namespace {

// `fields` is hexadecimal with a space between fields. Also reads it back, and checks that no shorter form is taken.
template <class T>
void ExpectWire(const T& value, std::string fields) {
  SCOPED_TRACE(fields);
  std::erase(fields, ' ');
  const Bytes bytes = ToBytes(value);
  EXPECT_EQ(fmt::format("{:02x}", fmt::join(bytes, "")), fields);
  // Compares bytes rather than values, so T needs no equality operator; a member that is not sent
  // would differ as a value but not here.
  EXPECT_EQ(ToBytes(FromBytes<T>(bytes)), bytes);
  // Each proper prefix, the empty one included, must throw; for a message without fields the loop
  // has nothing to try.
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(FromBytes<T>({bytes.data(), size}), WireError);
}

TEST(WireForms, OfTheSharedRecords) {
  ExpectWire(BuffModel{BuffType::ManaShield, 1, 2, 3, -1, true},
             "09 000000000000f03f 0000000000000040 03000000 ffffffff 01");
  ExpectWire(DebuffModel{DebuffType::Stun, 1, 2, 3, 4, 0.5f}, "04 0000803f 00000040 0300 04000000 0000003f");
  ExpectWire(GameFriend{"A", 2, 3, true}, "020041 02000000 03 01");
  ExpectWire(GameProfession{1, 2, 3, 4}, "01 0200 0300000000000000 0400");
  ExpectWire(GameSkill{1, 2, 3, 1, 2}, "0100 02 03 0000803f 00000040");
  ExpectWire(Party(7, "A", "B"), "07000000 02000000 020041 020042");
  ExpectWire(Party::Empty, "00000000 ffffffff");
  ExpectWire(FloatingValueType::EnchantedAttack, "10000000");
}

TEST(WireForms, AGuildLeavesItsOwnIdentifierBehind) {
  const GameGuild guild("secret", "G", "m", "A", 9);
  // The text secret appears nowhere in the bytes, while the member's own identifier m does, as
  // 02006d.
  ExpectWire(guild, "020047 0100 01000000 020041 09000000 01 04 02006d 00000000");
  EXPECT_FALSE(FromBytes<GameGuild>(ToBytes(guild)).dbId);
  EXPECT_TRUE(FromBytes<GameGuild>(ToBytes(GameGuild::Empty)).IsEmpty());
}

// Zero stands for no set at all, so an empty set is written as 1 and five slots as 6.
TEST(WireForms, ASkillSetCountsItsSlotsPlusOne) {
  ExpectWire(EquipedSkills{}, "00000000");
  ExpectWire(EquipedSkills{Bytes{}}, "01000000");
  ExpectWire(EquipedSkills{Bytes{1, 2, 0, 0, 5}}, "06000000 0102000005");
  EXPECT_THROW(FromBytes<EquipedSkills>(Bytes{0xff, 0xff, 0xff, 0xff, 1}), WireError);
}

TEST(WireForms, OfMessagesKeepAbsentApartFromEmpty) {
  ExpectWire(LoginResponseMessage{"", true, std::nullopt}, "0100 01 0000");
  ExpectWire(CharacterCreateMessage{"A", 7, "B"}, "020041 07 020042");
  // Lists mark absence with ffffffff and write an empty list as 0; texts mark it with 0 and write
  // an empty text as 1.
  ExpectWire(LoadCharactersResponseMessage{}, "ffffffff");
  ExpectWire(LoadCharactersResponseMessage{std::vector<CharacterPacket>{}}, "00000000");
  ExpectWire(LoadCharactersResponseMessage{std::vector{CharacterPacket{"A", 2, "B"}}},
             "01000000 020041 02000000 020042");
  ExpectWire(OnlinePlayersResponsePlayer{"A", 3, "B", 1, 2}, "020041 03000000 020042 0000803f 00000040");
  ExpectWire(LogoutMessage{}, "");
}

template <class... Message>
size_t DistinctIdentifiers() {
  // A set drops repeats, so a shared identifier makes this smaller than the number of messages.
  return std::set{WireId(Message::kMessageName)...}.size();
}

TEST(WireForms, AMovingPositionIsRoundedTo256thsOfAUnitWithinAnyWorld) {
  // Each coordinate is its count of 256ths, zigzag-folded and then written seven bits at a time,
  // lowest first. 82 gives 20992, doubled 41984, hence 80 c8 02; -65.5 gives -16768, folded to
  // 33535, hence ff 85 02. In the last case x is clamped to a million and NaN becomes 0.
  const std::tuple<Vec2, std::string, Vec2> cases[] = {
      {{82, -65.5f}, "80 c8 02 ff 85 02", {82, -65.5f}},
      {{0.001f, -0.002f}, "00 01", {0, -1.0f / 256}},
      {{1e9f, NAN}, "80 80 92 f4 01 00", {1e6f, 0}},
  };
  for (const auto& [position, fields, back] : cases) {
    Writer writer;
    WriteRoundedPosition(writer, position);
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(writer.Data(), " ")), fields);
    Reader reader(writer.Data());
    EXPECT_EQ(ReadRoundedPosition(reader), back) << fields;
  }
  // The first is one 256th beyond a million units; the second ends in a byte whose high bit
  // promises another.
  const Bytes farther{0x82, 0x80, 0x92, 0xf4, 0x01, 0x00}, cut{0x80, 0xc8};
  for (const Bytes& bytes : {farther, cut}) {
    Reader reader(bytes);
    EXPECT_THROW(ReadRoundedPosition(reader), WireError);
  }
}

TEST(WireForms, NoTwoMessagesShareAnIdentifier) {
  // The inner parentheses keep the commas of the template list from splitting the macro's
  // arguments.
  EXPECT_EQ(
      (DistinctIdentifiers<
          LoginMessage, LoginResponseMessage, AccountCreateMessage, AccountCreateResponseMessage, LogoutMessage,
          ConnectedMessage, LoginAdminRequestMessage, LoginAdminResponseMessage, OnlinePlayersRequestMessage,
          OnlinePlayersResponseMessage, TurnOffServerRequestMessage, KickRequestMessage, BanRequestMessage,
          SpawnArenaTestMonstersMessage, ClearArenaTestMonstersMessage, HuntingBoardRequestMessage,
          HuntingBoardResponseMessage, OnlinePlayersBoardRequestMessage, OnlinePlayersBoardResponseMessage,
          LoadCharactersMessage, LoadCharactersResponseMessage, CharacterCreateMessage, CharacterCreateResponseMessage,
          CharacterSelectMessage, CharacterSelectResponseMessage, ClientSceneLoadedMessage, DeleteCharacteMessage,
          DeleteCharacteResponseMessage, GameCommunicateMessage, ServerMessageMessage>()),
      30u);
}

}  // namespace
}  // namespace morvane
