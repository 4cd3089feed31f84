// The protocol's bytes, pinned: a change of the wire is a deliberate edit of one of these tables, and docs/protocol.md
// says the same. Each table lists what it pins in wire order; the values are made up so that no two members agree.
#include <gmock/gmock.h>

#include "platform/net/channel.h"
#include "platform/net/message_handlers.h"
#include "shared/entities/loot.h"
#include "shared/items/game_item_mapper.h"
#include "shared/monsters/event_objects.h"
#include "shared/monsters/monster.h"
#include "shared/network/account_messages.h"
#include "shared/network/admin_messages.h"
#include "shared/network/board_messages.h"
#include "shared/network/character_messages.h"
#include "shared/network/notice_messages.h"
#include "shared/skills/shared_types.h"
#include "support/test_world.h"

namespace morvane {
namespace {

// Joins the bytes as two-digit lowercase hexadecimal with one space between them and none at
// either end. An empty input gives an empty text.
std::string Hex(const Bytes& bytes) {
  std::string text;
  for (const uint8_t byte : bytes) text += fmt::format("{}{:02x}", text.empty() ? "" : " ", byte);
  return text;
}

// A value of each field, each different from the last: numbers count up, texts say their number, lists hold one.
template <class T>
T Sample(int& seed);

// Chooses how to make a value from its type. It is a class because strings, optionals, vectors and
// positions get their own specialisations, and a function template cannot be partially specialised
// for optional<T> and vector<T>. Sample is declared before it and defined after them: the record
// branch calls Sample for each field, and Sample calls back into the Sampler of that field's type.
template <class T>
struct Sampler {
  static T Make(int& seed) {
    // Asked before the arithmetic branch, because bool is arithmetic too and a cast of any seed
    // from 1 up would give true. Odd seeds give true and even ones false: in LoginResponseMessage
    // the flag is the second field, so its byte is 00, while in AccountCreateResponseMessage it
    // comes first and is 01.
    if constexpr (std::is_same_v<T, bool>) {
      return ++seed % 2 == 1;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      // An enum takes the number whether or not an enumerator has it, since only its bytes matter
      // here. The weapon type in CharacterCreateMessage is the second field and so becomes 02.
      return static_cast<T>(++seed);
    } else if constexpr (requires(T record) { record.Fields(); }) {
      // Anything with a Fields method counts as a record, messages included. Fields has to hand
      // out references to the members, because the values are assigned through them and then the
      // record itself is returned.
      T record{};
      // The comma fold runs from left to right, so the seed rises in the order in which Fields
      // lists the members. The same seed goes on into nested records: in GameGuild the name and
      // notice are t1 and t2, the one member holds t3, 4, true, 6 and t7, and the version gets 8.
      std::apply([&]<class... F>(F&... fields) { ((fields = Sample<F>(seed)), ...); }, record.Fields());
      return record;
    } else {
      // A type that fits no branch keeps its default value and takes no number. The gameItem
      // inside LootItem is such a case: lootItemId is 1 and the amount behind the item is 2, not 3
      // or more.
      return T{};
    }
  }
};
template <>
struct Sampler<std::string> {
  // The letter in front keeps a text from looking like a number in the table. Seed 1 gives t1,
  // written as 03 00 74 31: the length plus one in two bytes, low byte first, and then the
  // characters.
  static std::string Make(int& seed) { return fmt::format("t{}", ++seed); }
};
template <class T>
struct Sampler<std::optional<T>> {
  // Filled in every time, so the table pins the form of a present value; wire_forms_test.cpp has
  // cases of an absent one.
  static std::optional<T> Make(int& seed) { return Sample<T>(seed); }
};
template <class T>
struct Sampler<std::vector<T>> {
  // One element is enough to show the count in front, which reads 01 00 00 00, and the form of an
  // element, and it keeps the rows short.
  static std::vector<T> Make(int& seed) { return {Sample<T>(seed)}; }
};
template <>
struct Sampler<Vec2> {
  static Vec2 Make(int& seed) {
    const auto x = static_cast<float>(++seed);
    return {x, static_cast<float>(++seed)};
  }
};

template <class T>
T Sample(int& seed) {
  return Sampler<T>::Make(seed);
}

// On a difference it also prints the table as it now stands, to be pasted in where the change is meant.
template <class Row>
void ExpectPinned(const std::vector<Row>& actual, const std::vector<Row>& pinned) {
  // Compares in order, so a row that has moved counts as a difference as well. The matcher reports
  // where the lists differ, but it does not hand back its verdict, hence the second comparison
  // below. Row needs an operator== for both and an operator<< whose output is valid as an
  // initialiser in this file.
  EXPECT_THAT(actual, testing::ElementsAreArray(pinned));
  if (actual == pinned) return;
  std::ostringstream rows;
  for (const Row& row : actual) rows << "      " << row << ",\n";
  ADD_FAILURE() << "The table as it now stands:\n" << rows.str();
}

struct Form {
  std::string name, fields, bytes;
  // All three parts count: a renamed field with unchanged bytes still breaks the table.
  bool operator==(const Form&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Form& form) {
    return out << "{\"" << form.name << "\", \"" << form.fields << "\", \"" << form.bytes << "\"}";
  }
};

// A message is its identifier and then its fields.
template <class Message>
Form MessageForm() {
  // Starting from 0 for each message makes the rows independent: adding or moving a message
  // changes no bytes in the others.
  int seed = 0;
  // EncodeMessage writes two identifier bytes and then the fields. LoginMessage starts with 90 a2
  // and goes on with t1, t2 and t3; a message without fields, such as LogoutMessage with 26 4f, is
  // those two bytes alone.
  return {std::string(Message::kMessageName), std::string(Message::kFieldNames),
          Hex(EncodeMessage(Sample<Message>(seed)).Data())};
}

// The counterpart for a record, which has no identifier in front: ToBytes gives the fields alone,
// and the caller supplies the name of the row.
template <class Record>
Form RecordForm(std::string name) {
  int seed = 0;
  return {std::move(name), std::string(Record::kFieldNames), Hex(ToBytes(Sample<Record>(seed)))};
}

// Catches a change that a round trip cannot: if two fields swap places in both writer and reader,
// encoding and decoding still agree, but the bytes here and the names beside them do not.
TEST(Wire, EveryMessageAndRecordHasItsFieldsInThisOrderAndForm) {
  // The order is that of the pinned table below, and a new message or record has to be added to
  // both at the same place. Nothing here finds a type by itself; one that is left out of this list
  // is simply not pinned.
  const std::vector<Form> forms = {
      MessageForm<LoginMessage>(),
      MessageForm<LoginResponseMessage>(),
      MessageForm<AccountCreateMessage>(),
      MessageForm<AccountCreateResponseMessage>(),
      MessageForm<LogoutMessage>(),
      MessageForm<ConnectedMessage>(),
      MessageForm<LoginAdminRequestMessage>(),
      MessageForm<LoginAdminResponseMessage>(),
      MessageForm<OnlinePlayersRequestMessage>(),
      MessageForm<OnlinePlayersResponseMessage>(),
      MessageForm<TurnOffServerRequestMessage>(),
      MessageForm<KickRequestMessage>(),
      MessageForm<BanRequestMessage>(),
      MessageForm<SpawnArenaTestMonstersMessage>(),
      MessageForm<ClearArenaTestMonstersMessage>(),
      MessageForm<HuntingBoardRequestMessage>(),
      MessageForm<HuntingBoardResponseMessage>(),
      MessageForm<OnlinePlayersBoardRequestMessage>(),
      MessageForm<OnlinePlayersBoardResponseMessage>(),
      MessageForm<LoadCharactersMessage>(),
      MessageForm<LoadCharactersResponseMessage>(),
      MessageForm<CharacterCreateMessage>(),
      MessageForm<CharacterCreateResponseMessage>(),
      MessageForm<CharacterSelectMessage>(),
      MessageForm<CharacterSelectResponseMessage>(),
      MessageForm<ClientSceneLoadedMessage>(),
      MessageForm<DeleteCharacteMessage>(),
      MessageForm<DeleteCharacteResponseMessage>(),
      MessageForm<GameCommunicateMessage>(),
      MessageForm<ServerMessageMessage>(),
      RecordForm<GameSkill>("GameSkill"),
      RecordForm<GameGuildMember>("GameGuildMember"),
      RecordForm<GameGuild>("GameGuild"),
      RecordForm<GameFriend>("GameFriend"),
      RecordForm<GameProfession>("GameProfession"),
      RecordForm<BuffModel>("BuffModel"),
      RecordForm<DebuffModel>("DebuffModel"),
      RecordForm<Party>("Party"),
      RecordForm<LootItem>("LootItem"),
      RecordForm<HuntingBoardModel>("HuntingBoardModel"),
      RecordForm<OnlinePlayerBoardEntity>("OnlinePlayerBoardEntity"),
      RecordForm<CharacterPacket>("CharacterPacket"),
      RecordForm<OnlinePlayersResponsePlayer>("OnlinePlayersResponsePlayer"),
  };
  // Reading one row: in BuffModel 01 is the type, the next eight bytes are 2 as a double, the
  // eight after that 3 as a double, then 4 and 5 as four-byte integers, and 00 is the flag for
  // seed 6. DebuffModel holds its times as four-byte floats instead, so 2 is 00 00 00 40, and its
  // value takes two bytes. Numbers stand low byte first.
  ExpectPinned(
      forms,
      {
          {"LoginMessage", "login, password, version", "90 a2 03 00 74 31 03 00 74 32 03 00 74 33"},
          {"LoginResponseMessage", "messageId, isSuccess, message", "d2 69 03 00 74 31 00 03 00 74 33"},
          {"AccountCreateMessage", "login, password, rePassword, email",
           "5c 4a 03 00 74 31 03 00 74 32 03 00 74 33 03 00 74 34"},
          {"AccountCreateResponseMessage", "isSuccess, message", "45 ba 01 03 00 74 32"},
          {"LogoutMessage", "", "26 4f"},
          {"ConnectedMessage", "", "a8 13"},
          {"LoginAdminRequestMessage", "login, password", "cd bb 03 00 74 31 03 00 74 32"},
          {"LoginAdminResponseMessage", "key", "d7 d4 03 00 74 31"},
          {"OnlinePlayersRequestMessage", "key", "dc 58 03 00 74 31"},
          {"OnlinePlayersResponseMessage", "onlinePlayersResponsePlayers",
           "7c ff 01 00 00 00 03 00 74 31 02 00 00 00 03 00 74 33 00 00 80 40 00 00 a0 40"},
          {"TurnOffServerRequestMessage", "key", "60 58 03 00 74 31"},
          {"KickRequestMessage", "key, nick", "f0 c1 03 00 74 31 03 00 74 32"},
          {"BanRequestMessage", "key, nick", "79 c8 03 00 74 31 03 00 74 32"},
          {"SpawnArenaTestMonstersMessage", "", "9e 22"},
          {"ClearArenaTestMonstersMessage", "", "2d e9"},
          {"HuntingBoardRequestMessage", "mapName", "5a 3b 03 00 74 31"},
          {"HuntingBoardResponseMessage", "huntingBoardModels", "24 a4 01 00 00 00 03 00 74 31 00"},
          {"OnlinePlayersBoardRequestMessage", "", "2d 2a"},
          {"OnlinePlayersBoardResponseMessage", "onlinePlayerBoardEntities",
           "d3 fd 01 00 00 00 03 00 74 31 02 00 00 00"},
          {"LoadCharactersMessage", "", "71 ba"},
          {"LoadCharactersResponseMessage", "characterPackets",
           "c6 49 01 00 00 00 03 00 74 31 02 00 00 00 03 00 74 33"},
          {"CharacterCreateMessage", "name, startingWeaponType, spriteName", "03 31 03 00 74 31 02 03 00 74 33"},
          {"CharacterCreateResponseMessage", "isSuccess, message", "74 f0 01 03 00 74 32"},
          {"CharacterSelectMessage", "name", "a0 4d 03 00 74 31"},
          {"CharacterSelectResponseMessage", "isSuccess, sceneName, characterName", "57 4e 01 03 00 74 32 03 00 74 33"},
          {"ClientSceneLoadedMessage", "characterName", "69 99 03 00 74 31"},
          {"DeleteCharacteMessage", "name", "62 80 03 00 74 31"},
          {"DeleteCharacteResponseMessage", "", "6e d2"},
          {"GameCommunicateMessage", "message", "2b 18 03 00 74 31"},
          {"ServerMessageMessage", "message", "b7 15 03 00 74 31"},
          {"GameSkill", "level, characterSkillType, weaponType, lastUse, nextUse",
           "01 00 02 03 00 00 80 40 00 00 a0 40"},
          {"GameGuildMember", "name, level, online, rank, dbId", "03 00 74 31 02 00 00 00 01 04 03 00 74 35"},
          {"GameGuild", "name, notice, members, version",
           "03 00 74 31 03 00 74 32 01 00 00 00 03 00 74 33 04 00 00 00 01 06 03 00 74 37 08 00 00 00"},
          {"GameFriend", "name, level, regionId, isOnline", "03 00 74 31 02 00 00 00 03 00"},
          {"GameProfession", "type, level, experience, points", "01 02 00 03 00 00 00 00 00 00 00 04 00"},
          {"BuffModel", "buffType, start, duration, value, subvalue, onlyOverriddenByHigherValue",
           "01 00 00 00 00 00 00 00 40 00 00 00 00 00 00 08 40 04 00 00 00 05 00 00 00 00"},
          {"DebuffModel", "debuffType, start, duration, value, maker, delay",
           "01 00 00 00 40 00 00 40 40 04 00 05 00 00 00 00 00 c0 40"},
          {"Party", "partyId, members", "01 00 00 00 01 00 00 00 03 00 74 32"},
          {"LootItem", "lootItemId, gameItem, amount, isCoins",
           "01 00 00 00 00 00 00 00 00 ff ff ff ff 00 00 00 00 00 02 00 00 00 01"},
          {"HuntingBoardModel", "monsterName, isAlive", "03 00 74 31 00"},
          {"OnlinePlayerBoardEntity", "nickName, level", "03 00 74 31 02 00 00 00"},
          {"CharacterPacket", "name, level, sprite", "03 00 74 31 02 00 00 00 03 00 74 33"},
          {"OnlinePlayersResponsePlayer", "nickName, level, mape, x, y",
           "03 00 74 31 02 00 00 00 03 00 74 33 00 00 80 40 00 00 a0 40"},
      });
}

// The login that docs/protocol.md spells out byte by byte, as a whole frame.
TEST(Wire, TheLoginThatTheProtocolPageShowsIsTheseBytes) {
  // The first byte, 17, is 23 in decimal and counts what follows it: 1 byte of kind, 2 of
  // identifier, then 5, 8 and 7 for the three texts. Each text is preceded by its length plus one,
  // so ann starts with 04 00, secret with 07 00 and 1.0.0 with 06 00.
  EXPECT_EQ(Hex(Frame(FrameKind::Message, EncodeMessage(LoginMessage{"ann", "secret", "1.0.0"})).Data()),
            "17 01 90 a2 04 00 61 6e 6e 07 00 73 65 63 72 65 74 06 00 31 2e 30 2e 30");
}

// One member of an object's state: its number, who is sent it, and its whole form once its setter has given it a value.
struct Member {
  std::string name;
  size_t number;
  Audience audience;
  std::string bytes;
  bool operator==(const Member&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Member& member) {
    // Indexed by the enum's numeric value, so the three names must stand in the order of the
    // Audience enumerators, and a new enumerator needs an entry here before it is printed.
    constexpr const char* kAudiences[] = {"Everyone", "OwnerAndPeer", "Owner"};
    return out << "{\"" << member.name << "\", " << member.number
               << ", Audience::" << kAudiences[static_cast<int>(member.audience)] << ", \"" << member.bytes << "\"}";
  }
};

// A list rather than a map, because its order is the order of the rows that StateOf returns and so
// of the pinned table. The text is only the label of the row, and the function gives one member of
// the object a new value.
template <class T>
using Setters = std::vector<std::pair<std::string, std::function<void(T&)>>>;

// A member is found by the one whose bytes its setter changes.
template <class T>
std::vector<Member> StateOf(T& object, const Setters<T>& setters) {
  const auto formOf = [&](size_t number) {
    Writer writer;
    object.Member(number).WriteAll(writer);
    return Hex(writer.Data());
  };
  std::vector<Member> members;
  for (const auto& [name, set] : setters) {
    // The snapshot is taken anew before each setter, because earlier setters are not undone: by
    // the third row two members already differ from their defaults, and only the change made by
    // this one setter may count.
    std::vector<std::string> before;
    for (size_t number = 0; number < object.MemberCount(); ++number) before.push_back(formOf(number));
    set(object);
    // Stays as the row when the setter leaves all bytes as they were, for instance by assigning
    // the value the member already had. Its number is one past the last, so it cannot pass for a
    // real member, and the word unchanged shows up in the printed table.
    Member member{name, object.MemberCount(), Audience::Everyone, "unchanged"};
    for (size_t number = 0; number < object.MemberCount(); ++number) {
      // All members are compared, not only the expected one. A setter should touch a single
      // member, for if several change, the one with the highest number is kept.
      if (formOf(number) != before[number])
        member = {name, number, object.Member(number).GetAudience(), formOf(number)};
    }
    members.push_back(member);
  }
  return members;
}

// Gives each test a world of its own, since GoogleTest builds a new fixture for each. The world is
// declared after the constructor but is a member, so it exists by the time the constructor's body
// registers the shared types in it. The objects come from Instantiate, which takes a name, or from
// Create, which needs only the type.
class WireState : public testing::Test {
 protected:
  WireState() { RegisterSharedTypes(world); }

  World world{Role::Client, ShippedContent()};
};

// A ring that no other member holds.
GameItem RingOf(uint8_t amount) {
  GameItem item = GameItemMapper::MapByName("Ring", 0);
  // The amount is what tells the rings apart in the table: 44 reads 2c in _inventory, 45 reads 2d
  // in _storage and 48 reads 30 in _equipment, with the same item bytes around it.
  item.amount = amount;
  return item;
}

Party PartyOf(int32_t id) {
  Party party;
  party.partyId = id;
  return party;
}

GameGuild GuildOf(std::string name, uint32_t version) {
  // With a name and a version alone, the bytes show both absent forms in between: for u and 19
  // they are 02 00 75, then 00 00 for the notice, ff ff ff ff for the members, and 13 00 00 00.
  GameGuild guild;
  guild.name = std::move(name);
  guild.version = version;
  return guild;
}

}  // namespace

// Stands outside the unnamed namespace, so its name is morvane::PlayerWireRows and a class in
// another file can declare it a friend. Moved into the unnamed namespace it would become a type of
// this file alone, and such a declaration would no longer mean it.
struct PlayerWireRows {
  // One setter for each member of a player, in the order of the member numbers, which is also the
  // order of the pinned table. The plain numbers rise down the list, so that two members of the
  // same type which change places cannot produce each other's bytes.
  static Setters<Player> Rows() {
    using P = Player;
    // Each value has to differ from what a new player holds, or StateOf reports the row as
    // unchanged. For a collection one entry is enough, even with a default value behind its key:
    // _professions gets key 49 and reads 01 00 00 00 for the count and 31 for the key.
    return {
        {"_nickName", [](P& p) { p._nickName = "n"; }},
        {"_level", [](P& p) { p._level = 2; }},
        {"_hp", [](P& p) { p._hp = 3; }},
        {"_lookDirection",
         [](P& p) {
           // The 1 is 00 00 80 3f and the 0 four zero bytes, so the row also shows that x comes
           // first.
           p._lookDirection = Vec2{1, 0};
         }},
        {"_castingSkillName", [](P& p) { p._castingSkillName = "c"; }},
        {"_castinSkillStart", [](P& p) { p._castinSkillStart = 6; }},
        {"_castinSkillEnd", [](P& p) { p._castinSkillEnd = 7; }},
        {"debuffs", [](P& p) { p.debuffs.Set(DebuffType::Stun, {}); }},
        {"buffs", [](P& p) { p.buffs.Set(BuffType::PowerUp, {}); }},
        {"_tradeRequestFrom", [](P& p) { p._tradeRequestFrom = "r"; }},
        {"_tradeStatus", [](P& p) { p._tradeStatus = TradeStatus::Accepted; }},
        {"_tradeOfferCoins", [](P& p) { p._tradeOfferCoins = 12; }},
        {"_party", [](P& p) { p._party = PartyOf(13); }},
        {"partyInvitationFrom", [](P& p) { p.partyInvitationFrom = "i"; }},
        {"guildInvitationFrom", [](P& p) { p.guildInvitationFrom = "g"; }},
        {"_coins", [](P& p) { p._coins = 16; }},
        {"_storageCoins", [](P& p) { p._storageCoins = 17; }},
        {"_activeSetNumber", [](P& p) { p._activeSetNumber = static_cast<EquipmentSet>(18); }},
        {"_guild", [](P& p) { p._guild = GuildOf("u", 19); }},
        {"_outlawLevel", [](P& p) { p._outlawLevel = 20; }},
        {"_status", [](P& p) { p._status = Status::TRADING; }},
        {"_experience", [](P& p) { p._experience = 23; }},
        {"_points", [](P& p) { p._points = 24; }},
        {"_mana", [](P& p) { p._mana = 25; }},
        {"_strength", [](P& p) { p._strength = 26; }},
        {"_agility", [](P& p) { p._agility = 27; }},
        {"_vitality", [](P& p) { p._vitality = 28; }},
        {"_intelligence", [](P& p) { p._intelligence = 29; }},
        {"_wisdom", [](P& p) { p._wisdom = 30; }},
        {"_playerSpriteName", [](P& p) { p._playerSpriteName = "s"; }},
        {"_potionNextTimeUse", [](P& p) { p._potionNextTimeUse = 32; }},
        {"_etherNextTimeUse", [](P& p) { p._etherNextTimeUse = 33; }},
        {"_switchSetNextTimeUse", [](P& p) { p._switchSetNextTimeUse = 34; }},
        {"_isAutoAttackOn", [](P& p) { p._isAutoAttackOn = true; }},
        {"_pvpOn", [](P& p) { p._pvpOn = true; }},
        {"_skillAnimationWaitingTo", [](P& p) { p._skillAnimationWaitingTo = 37; }},
        {"_mainQuestProgress", [](P& p) { p._mainQuestProgress = 38; }},
        {"_isMainQuestDone", [](P& p) { p._isMainQuestDone = true; }},
        {"_isMainQuestAccepted", [](P& p) { p._isMainQuestAccepted = true; }},
        {"_mainQuestFirstProgress", [](P& p) { p._mainQuestFirstProgress = 41; }},
        {"_mainQuestSecondProgress", [](P& p) { p._mainQuestSecondProgress = 42; }},
        {"_outlaws", [](P& p) { p._outlaws.Add(43); }},
        {"_inventory", [](P& p) { p._inventory.Add(RingOf(44)); }},
        {"_storage", [](P& p) { p._storage.Add(RingOf(45)); }},
        {"_friendRequests", [](P& p) { p._friendRequests.Add(46); }},
        {"_friendsList", [](P& p) { p._friendsList.Set("f", {}); }},
        {"_equipment", [](P& p) { p._equipment.Set(48, RingOf(48)); }},
        {"_professions", [](P& p) { p._professions.Set(49, {}); }},
        {"_skills", [](P& p) { p._skills.Set(50, {}); }},
        {"_equipedSetOfSkills", [](P& p) { p._equipedSetOfSkills.Set(51, {}); }},
        {"_activeSetOfSkills", [](P& p) { p._activeSetOfSkills.Set(52, 52); }},
        {"_activePassiveSkills", [](P& p) { p._activePassiveSkills.Set(53, 53); }},
        {"_tradeOfferItems", [](P& p) { p._tradeOfferItems.Add(54); }},
        {"_tradeChatMessages", [](P& p) { p._tradeChatMessages.Add("m"); }},
    };
  }
};

// The same arrangement for three further types, again outside the unnamed namespace. For the
// monster and the event object the setters reach only numbers 9 and 10; the members 0 to 8 before
// them get no row.
struct ObjectWireRows {
  static Setters<Monster> MonsterRows() {
    return {{"_state", [](Monster& m) { m._state = static_cast<morvane::State>(1); }},
            {"maxHp", [](Monster& m) { m.maxHp = 2; }}};
  }
  static Setters<EventObjectEntity> EventObjectRows() {
    return {{"_maxHp", [](EventObjectEntity& e) { e._maxHp = 1; }},
            {"_canBeAttacked", [](EventObjectEntity& e) { e._canBeAttacked = true; }}};
  }
  static Setters<ChaosCastleRewardChest> ChestRows() {
    return {{"_openable", [](ChaosCastleRewardChest& c) { c._openable = true; }},
            {"_dungeonNumber", [](ChaosCastleRewardChest& c) { c._dungeonNumber = 2; }}};
  }
};

namespace {

// Pins the number, the audience and the bytes of a player's whole state. Inserting a member in the
// middle shifts the number of each one after it, and all those rows then differ.
TEST_F(WireState, EveryMemberOfAPlayerHasItsNumberAudienceAndForm) {
  auto& player = world.Instantiate<Player>("Player");
  const Setters<Player> setters = PlayerWireRows::Rows();
  // StateOf looks only for members that have a setter, so a member added without one would stay
  // out of the table unseen. The count catches it; a mere EXPECT lets the table be compared and
  // printed all the same.
  EXPECT_EQ(player.MemberCount(), setters.size()) << "each member has its row";
  // The bytes of a map are a four-byte count, the key and the value. In _friendsList 01 00 00 00
  // is the count, 02 00 66 the key f, and the rest a default friend: 01 00 for an empty name, four
  // bytes of level, one of region and one flag. _activePassiveSkills has key 35, which is 53, and
  // 53 again as the float 00 00 54 42. The trade offer's coins and items go to OwnerAndPeer, and
  // so does _inventory, while _storage is for the Owner.
  ExpectPinned(
      StateOf(player, setters),
      {
          {"_nickName", 0, Audience::Everyone, "02 00 6e"},
          {"_level", 1, Audience::Everyone, "02 00 00 00"},
          {"_hp", 2, Audience::Everyone, "03 00 00 00"},
          {"_lookDirection", 3, Audience::Everyone, "00 00 80 3f 00 00 00 00"},
          {"_castingSkillName", 4, Audience::Everyone, "02 00 63"},
          {"_castinSkillStart", 5, Audience::Everyone, "00 00 00 00 00 00 18 40"},
          {"_castinSkillEnd", 6, Audience::Everyone, "00 00 00 00 00 00 1c 40"},
          {"debuffs", 7, Audience::Everyone, "01 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
          {"buffs", 8, Audience::Everyone,
           "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
          {"_tradeRequestFrom", 9, Audience::Owner, "02 00 72"},
          {"_tradeStatus", 10, Audience::OwnerAndPeer, "01"},
          {"_tradeOfferCoins", 11, Audience::OwnerAndPeer, "0c 00 00 00 00 00 00 00"},
          {"_party", 12, Audience::Everyone, "0d 00 00 00 ff ff ff ff"},
          {"partyInvitationFrom", 13, Audience::Owner, "02 00 69"},
          {"guildInvitationFrom", 14, Audience::Owner, "02 00 67"},
          {"_coins", 15, Audience::Owner, "10 00 00 00 00 00 00 00"},
          {"_storageCoins", 16, Audience::Owner, "11 00 00 00 00 00 00 00"},
          {"_activeSetNumber", 17, Audience::Everyone, "12"},
          {"_guild", 18, Audience::Everyone, "02 00 75 00 00 ff ff ff ff 13 00 00 00"},
          {"_outlawLevel", 19, Audience::Everyone, "14"},
          {"_status", 20, Audience::Everyone, "03"},
          {"_experience", 21, Audience::Owner, "17 00 00 00 00 00 00 00"},
          {"_points", 22, Audience::Owner, "18 00 00 00"},
          {"_mana", 23, Audience::Everyone, "19 00 00 00"},
          {"_strength", 24, Audience::Everyone, "1a 00 00 00"},
          {"_agility", 25, Audience::Everyone, "1b 00 00 00"},
          {"_vitality", 26, Audience::Everyone, "1c 00 00 00"},
          {"_intelligence", 27, Audience::Everyone, "1d 00 00 00"},
          {"_wisdom", 28, Audience::Everyone, "1e 00 00 00"},
          {"_playerSpriteName", 29, Audience::Everyone, "02 00 73"},
          {"_potionNextTimeUse", 30, Audience::Owner, "00 00 00 42"},
          {"_etherNextTimeUse", 31, Audience::Owner, "00 00 04 42"},
          {"_switchSetNextTimeUse", 32, Audience::Owner, "00 00 08 42"},
          {"_isAutoAttackOn", 33, Audience::Owner, "01"},
          {"_pvpOn", 34, Audience::Everyone, "01"},
          {"_skillAnimationWaitingTo", 35, Audience::Owner, "00 00 00 00 00 80 42 40"},
          {"_mainQuestProgress", 36, Audience::Owner, "26"},
          {"_isMainQuestDone", 37, Audience::Owner, "01"},
          {"_isMainQuestAccepted", 38, Audience::Owner, "01"},
          {"_mainQuestFirstProgress", 39, Audience::Owner, "29"},
          {"_mainQuestSecondProgress", 40, Audience::Owner, "2a"},
          {"_outlaws", 41, Audience::Owner, "01 00 00 00 2b 00 00 00"},
          {"_inventory", 42, Audience::OwnerAndPeer, "01 00 00 00 0b 00 00 00 00 ff ff ff ff 00 00 2c 00 00"},
          {"_storage", 43, Audience::Owner, "01 00 00 00 0b 00 00 00 00 ff ff ff ff 00 00 2d 00 00"},
          {"_friendRequests", 44, Audience::Owner, "01 00 00 00 2e 00 00 00"},
          {"_friendsList", 45, Audience::Owner, "01 00 00 00 02 00 66 01 00 00 00 00 00 00 00"},
          {"_equipment", 46, Audience::Everyone, "01 00 00 00 30 0b 00 00 00 00 ff ff ff ff 00 00 30 00 00"},
          {"_professions", 47, Audience::Owner, "01 00 00 00 31 00 00 00 00 00 00 00 00 00 00 00 00 00"},
          {"_skills", 48, Audience::Owner, "01 00 00 00 32 00 00 00 00 00 00 00 00 00 00 00 00"},
          {"_equipedSetOfSkills", 49, Audience::Owner, "01 00 00 00 33 00 00 00 00"},
          {"_activeSetOfSkills", 50, Audience::Owner, "01 00 00 00 34 34"},
          {"_activePassiveSkills", 51, Audience::Everyone, "01 00 00 00 35 00 00 54 42"},
          {"_tradeOfferItems", 52, Audience::OwnerAndPeer, "01 00 00 00 36"},
          {"_tradeChatMessages", 53, Audience::OwnerAndPeer, "01 00 00 00 02 00 6d"},
      });
}

TEST_F(WireState, TheOtherObjectsMembersHaveTheirNumbersAudiencesAndForms) {
  auto& monster = world.Instantiate<Monster>("Crab");
  ExpectPinned(StateOf<Monster>(monster, ObjectWireRows::MonsterRows()),
               {
                   {"_state", 9, Audience::Everyone, "01"},
                   {"maxHp", 10, Audience::Everyone, "02 00 00 00"},
               });
  auto& block = world.Create<EventObjectEntity>();
  ExpectPinned(StateOf<EventObjectEntity>(block, ObjectWireRows::EventObjectRows()),
               {
                   {"_maxHp", 9, Audience::Everyone, "01 00 00 00"},
                   {"_canBeAttacked", 10, Audience::Everyone, "01"},
               });
  auto& chest = world.Create<ChaosCastleRewardChest>();
  ExpectPinned(StateOf<ChaosCastleRewardChest>(chest, ObjectWireRows::ChestRows()),
               {
                   {"_openable", 0, Audience::Everyone, "01"},
                   {"_dungeonNumber", 1, Audience::Everyone, "02"},
               });
  auto& loot = world.Instantiate<Loot>("LootChest");
  // These setters stand in the test itself, because the members they assign on a loot, a
  // projectile and a pet are open to any code; they need no struct that a class could name as a
  // friend.
  ExpectPinned(StateOf<Loot>(loot, {{"lootId", [](Loot& l) { l.lootId = 1; }},
                                    {"lootType", [](Loot& l) { l.lootType = 2; }},
                                    {"spawnTime", [](Loot& l) { l.spawnTime = 3; }},
                                    {"drop", [](Loot& l) { l.drop.Add({.lootItemId = 4}); }},
                                    {"lootOwners", [](Loot& l) { l.lootOwners.Add("o"); }}}),
               {
                   {"lootId", 0, Audience::Everyone, "01 00 00 00"},
                   {"lootType", 1, Audience::Everyone, "02"},
                   {"spawnTime", 2, Audience::Everyone, "00 00 00 00 00 00 08 40"},
                   {"drop", 3, Audience::Everyone,
                    "01 00 00 00 04 00 00 00 00 00 00 00 00 ff ff ff ff 00 00 00 00 00 00 00 00 00 00"},
                   {"lootOwners", 4, Audience::Everyone, "01 00 00 00 02 00 6f"},
               });
  auto& projectile = world.Instantiate<NetworkProjectile>("PowerBeamProjectile");
  // A Vec3 is three floats in the order x, y, z: 1, 2 and 3 are 00 00 80 3f, 00 00 00 40 and 00 00
  // 40 40. The speed is a four-byte float as well.
  ExpectPinned(StateOf<NetworkProjectile>(projectile, {{"targetPosition",
                                                        [](NetworkProjectile& p) {
                                                          p.targetPosition = Vec3{1, 2, 3};
                                                        }},
                                                       {"speed", [](NetworkProjectile& p) { p.speed = 4; }}}),
               {
                   {"targetPosition", 0, Audience::Everyone, "00 00 80 3f 00 00 00 40 00 00 40 40"},
                   {"speed", 1, Audience::Everyone, "00 00 80 40"},
               });
  auto& pet = world.Instantiate<PetController>("Pet");
  ExpectPinned(StateOf<PetController>(pet, {{"lootTarget",
                                             [](PetController& p) {
                                               p.lootTarget = Vec2{1, 2};
                                             }},
                                            {"ownerName", [](PetController& p) { p.ownerName = "o"; }}}),
               {
                   {"lootTarget", 0, Audience::Everyone, "00 00 80 3f 00 00 00 40"},
                   {"ownerName", 1, Audience::Everyone, "02 00 6f"},
               });
  for (const NetworkObject* object :
       std::initializer_list<const NetworkObject*>{&monster, &block, &chest, &loot, &projectile, &pet}) {
    // A member without a setter has no row above, so the totals are checked too. An entity, here
    // the monster and the event object, has eleven, which covers the nine before number 9. The
    // chest, the projectile and the pet have two each; for the loot the comparison counts as 1 and
    // the sum is 2 + 3 = 5.
    EXPECT_EQ(object->MemberCount(), dynamic_cast<const GameEntity*>(object) ? 11u : 2u + 3u * (object == &loot));
  }
}

// A call is looked up by its identifier, a 16-bit hash, so the number is pinned together with the
// name and the route.
struct Call {
  std::string name;
  CallRoute route;
  uint16_t id;
  bool operator==(const Call&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Call& call) {
    // Indexed by the numeric value of the route, so the names have to follow the order of the
    // CallRoute enumerators. The identifier is printed with four digits, so 0x0358 keeps its
    // leading zero.
    constexpr const char* kRoutes[] = {"Command", "Rpc", "TargetRpc"};
    return out << "{\"" << call.name << "\", CallRoute::" << kRoutes[static_cast<int>(call.route)] << ", 0x"
               << fmt::format("{:04X}", call.id) << "}";
  }
};

TEST_F(WireState, EveryCommandAndCallHasItsNameRouteAndIdentifier) {
  // Keyed by name, which does two things: a call that several of the objects share ends up in one
  // row, and the rows come out sorted. If the same name turns up again, the later object's entry
  // replaces the earlier.
  std::map<std::string, Call> calls;
  // A call is found only through an object that has it, so a type with calls of its own needs an
  // object in this list for them to be pinned.
  const std::initializer_list<NetworkObject*> objects = {
      &world.Instantiate<Player>("Player"),
      &world.Instantiate<Monster>("Crab"),
      &world.Create<EventObjectEntity>(),
      &world.Create<EntranceBlock>(),
      &world.Create<ChaosCastleEndArchangelController>(),
      &world.Create<ChaosCastleRewardChest>(),
      &world.Instantiate<Loot>("LootChest"),
      &world.Instantiate<NetworkProjectile>("PowerBeamProjectile"),
      &world.Instantiate<PetController>("Pet"),
      &world.Instantiate<EventsInfoProvider>("EventsInfoProvider"),
  };
  for (const NetworkObject* object : objects) {
    for (const RemoteCallBase* call : object->RemoteCalls()) {
      calls[std::string(call->Name())] = {std::string(call->Name()), call->Route(), call->Id()};
    }
  }
  std::vector<Call> listed;
  // A map hands out its entries in key order: the Cmd names first, then Rpc, then TargetRpc.
  for (const auto& [name, call] : calls) listed.push_back(call);
  // A new call goes into its sorted place, not at the end. The route does not always follow the
  // prefix: RpcDead, RpcRespawn and the two RpcTarget calls are TargetRpc, so it is pinned beside
  // each name.
  ExpectPinned(listed, {
                           {"CmdAcceptMainQuest", CallRoute::Command, 0xF22A},
                           {"CmdAddItemToMarket", CallRoute::Command, 0x334E},
                           {"CmdAddStat", CallRoute::Command, 0xD4A8},
                           {"CmdAddTradeChatMessage", CallRoute::Command, 0x591B},
                           {"CmdAddTradeOfferItem", CallRoute::Command, 0x30FA},
                           {"CmdAssignSkill", CallRoute::Command, 0xA819},
                           {"CmdAttackEntity", CallRoute::Command, 0x1ED4},
                           {"CmdAutoAttack", CallRoute::Command, 0xB2C1},
                           {"CmdBuyMarketItem", CallRoute::Command, 0x43DC},
                           {"CmdBuyMerchantItem", CallRoute::Command, 0x6F42},
                           {"CmdChangeLocation", CallRoute::Command, 0xCDE1},
                           {"CmdChangePosition", CallRoute::Command, 0xD65B},
                           {"CmdChangeSprite", CallRoute::Command, 0x66A3},
                           {"CmdChaseTarget", CallRoute::Command, 0x9079},
                           {"CmdChaseTargetWithSkill", CallRoute::Command, 0xE1AA},
                           {"CmdClearTrade", CallRoute::Command, 0x3F30},
                           {"CmdCompleteMainQuest", CallRoute::Command, 0x4DC6},
                           {"CmdCraftItem", CallRoute::Command, 0x18B1},
                           {"CmdCreateGuild", CallRoute::Command, 0x8821},
                           {"CmdDeleteFriend", CallRoute::Command, 0x6A3D},
                           {"CmdDisbandGuild", CallRoute::Command, 0x3B57},
                           {"CmdDismissParty", CallRoute::Command, 0xB0B0},
                           {"CmdDropItem", CallRoute::Command, 0xD427},
                           {"CmdEnchanceItemWithBless", CallRoute::Command, 0xC2F1},
                           {"CmdEnchanceItemWithDivine", CallRoute::Command, 0xBB4B},
                           {"CmdEnterArena", CallRoute::Command, 0x8027},
                           {"CmdEnterChaosCastle", CallRoute::Command, 0x1164},
                           {"CmdEquipItem", CallRoute::Command, 0x39F2},
                           {"CmdEquipRing", CallRoute::Command, 0xB4E7},
                           {"CmdEquipWeaponAsOffhand", CallRoute::Command, 0x2583},
                           {"CmdFriendRequestAccepted", CallRoute::Command, 0xFF3B},
                           {"CmdFriendRequestReject", CallRoute::Command, 0x9E0D},
                           {"CmdGetChaosCastleRewardChestItems", CallRoute::Command, 0x9BEF},
                           {"CmdGetRegionName", CallRoute::Command, 0xA642},
                           {"CmdGuildAccept", CallRoute::Command, 0x8FBB},
                           {"CmdGuildInvite", CallRoute::Command, 0x3083},
                           {"CmdGuildReject", CallRoute::Command, 0x2564},
                           {"CmdHandleInput", CallRoute::Command, 0x1ADA},
                           {"CmdKickFromGuild", CallRoute::Command, 0xAD5E},
                           {"CmdKickFromparty", CallRoute::Command, 0x2F9D},
                           {"CmdLeaveGuild", CallRoute::Command, 0x8234},
                           {"CmdLeaveParty", CallRoute::Command, 0x3B25},
                           {"CmdLevelUpSkill", CallRoute::Command, 0xC99B},
                           {"CmdMouseMove", CallRoute::Command, 0x1093},
                           {"CmdPartyAccept", CallRoute::Command, 0xACFD},
                           {"CmdPartyInvite", CallRoute::Command, 0x80D2},
                           {"CmdPartyReject", CallRoute::Command, 0xC492},
                           {"CmdPickItem", CallRoute::Command, 0x9FBA},
                           {"CmdPickUpAll", CallRoute::Command, 0x9289},
                           {"CmdPickUpChaosDungeonRewardItem", CallRoute::Command, 0x8E13},
                           {"CmdReceivePhantomGuardianBuff", CallRoute::Command, 0x0358},
                           {"CmdRemoveTradeOfferItem", CallRoute::Command, 0x6190},
                           {"CmdResetProfession", CallRoute::Command, 0x30B0},
                           {"CmdResetStats", CallRoute::Command, 0x71B5},
                           {"CmdRespawn", CallRoute::Command, 0xA22C},
                           {"CmdReturnMarketItem", CallRoute::Command, 0x66DB},
                           {"CmdSaveGuildNotice", CallRoute::Command, 0xE3BD},
                           {"CmdSellItemToMerchant", CallRoute::Command, 0x2043},
                           {"CmdSendChatMessage", CallRoute::Command, 0x6C99},
                           {"CmdSendChatMessageWithType", CallRoute::Command, 0x759F},
                           {"CmdSendFriendRequest", CallRoute::Command, 0xDFFD},
                           {"CmdSendTradeInvitation", CallRoute::Command, 0xC0DE},
                           {"CmdSetPvp", CallRoute::Command, 0xE1F9},
                           {"CmdSetTradeCoins", CallRoute::Command, 0xC9A2},
                           {"CmdSetTradeStatus", CallRoute::Command, 0x8A9F},
                           {"CmdStopMoving", CallRoute::Command, 0x8171},
                           {"CmdStopTrading", CallRoute::Command, 0x741C},
                           {"CmdSwitchSet", CallRoute::Command, 0x3FE4},
                           {"CmdTakeMarketSellsCoins", CallRoute::Command, 0x62E7},
                           {"CmdTownPortal", CallRoute::Command, 0x053D},
                           {"CmdTradeRequestAccept", CallRoute::Command, 0x06D7},
                           {"CmdTradeRequestReject", CallRoute::Command, 0xDA0C},
                           {"CmdTransferItemToStorage", CallRoute::Command, 0xE60E},
                           {"CmdTransferMoneyToStorage", CallRoute::Command, 0xB179},
                           {"CmdUnasignSkill", CallRoute::Command, 0x174D},
                           {"CmdUnequipItem", CallRoute::Command, 0x3036},
                           {"CmdUseSkillOnPlayer", CallRoute::Command, 0x1CD2},
                           {"CmdUseSkillOnTarget", CallRoute::Command, 0xA104},
                           {"CmdUseUsableItem", CallRoute::Command, 0x82D6},
                           {"CmdUserNonTargetSkill", CallRoute::Command, 0x724F},
                           {"CmdWarpFromChaosCastle", CallRoute::Command, 0x9CCC},
                           {"CmdWaystoneWarp", CallRoute::Command, 0x5443},
                           {"CmdWithdrawItemToStorage", CallRoute::Command, 0x7A4F},
                           {"CmdWithdrawMoneyFromStorage", CallRoute::Command, 0x21DF},
                           {"RpcDead", CallRoute::TargetRpc, 0x0738},
                           {"RpcOnDead", CallRoute::Rpc, 0xB6C0},
                           {"RpcPlayAttackAnimation", CallRoute::Rpc, 0x9457},
                           {"RpcPlayAttackAnimationOnEntity", CallRoute::Rpc, 0x4E20},
                           {"RpcPlayAudioClip", CallRoute::Rpc, 0xCBB1},
                           {"RpcPlayAudioClipWithDelay", CallRoute::Rpc, 0xB94B},
                           {"RpcPlaySkillAnimation", CallRoute::Rpc, 0x8FE0},
                           {"RpcPlaySkillAnimationWithDelay", CallRoute::Rpc, 0x18A3},
                           {"RpcPlaySkillAnimationWithDurationAndDelay", CallRoute::Rpc, 0xC967},
                           {"RpcPlaySkillAnimationWithFollowTarget", CallRoute::Rpc, 0xAEAE},
                           {"RpcPlaySkillAnimationWithFollowTargetAndDuration", CallRoute::Rpc, 0x0654},
                           {"RpcPlaySkillAnimationWithFollowTargetWithDelay", CallRoute::Rpc, 0xEB00},
                           {"RpcPlaySkillAnimationWithFollowTargetWithShift", CallRoute::Rpc, 0x22D3},
                           {"RpcPlaySkillAnimationWithFollowTargetWithTimer", CallRoute::Rpc, 0x2A0B},
                           {"RpcPlaySpinningSlashAnimation", CallRoute::Rpc, 0x2989},
                           {"RpcRespawn", CallRoute::TargetRpc, 0x162A},
                           {"RpcShowInstaPopupMessage", CallRoute::Rpc, 0xD97C},
                           {"RpcShowLocalChatMessage", CallRoute::Rpc, 0x87F4},
                           {"RpcShowPopupMessage", CallRoute::Rpc, 0x9AD8},
                           {"RpcSpawnCustomBehaviourProjectile", CallRoute::Rpc, 0xC29A},
                           {"RpcSpawnCustomProjctileAnimation", CallRoute::Rpc, 0xF654},
                           {"RpcSpawnProjectile", CallRoute::Rpc, 0xC27F},
                           {"RpcSpawnProjectileWithStartPosition", CallRoute::Rpc, 0xE7E5},
                           {"RpcSpawnProjectileWithTargetPosition", CallRoute::Rpc, 0x4356},
                           {"RpcTargetSendGuildChatMessage", CallRoute::TargetRpc, 0x49E9},
                           {"RpcTargetSendPrivateChatMessage", CallRoute::TargetRpc, 0x043B},
                           {"TargetRpcChaosCastleRewardChestItemsCallback", CallRoute::TargetRpc, 0xE149},
                           {"TargetRpcGlobalMessage", CallRoute::TargetRpc, 0x060F},
                           {"TargetRpcSendPartyChatMessage", CallRoute::TargetRpc, 0x0606},
                           {"TargetRpcShowChaosCastleDungeonEndPanel", CallRoute::TargetRpc, 0x8AFF},
                           {"TargetRpcShowDevilArenaEndPanel", CallRoute::TargetRpc, 0x906E},
                           {"TargetRpcShowErrorMessage", CallRoute::TargetRpc, 0x2E4A},
                           {"TargetRpcShowGameMessage", CallRoute::TargetRpc, 0x18A0},
                           {"TargetRpcShowMapName", CallRoute::TargetRpc, 0xAE24},
                           {"TargetRpcShowServerMessage", CallRoute::TargetRpc, 0xC0A6},
                           {"TargetRpcSpawned", CallRoute::TargetRpc, 0x7054},
                           {"TargetRpcSpawnedWithoutRegion", CallRoute::TargetRpc, 0xAABE},
                       });
}

}  // namespace
}  // namespace morvane
