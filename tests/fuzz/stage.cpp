/*
 * Builds a compact scene, brings three players into it and then plays one step at a time.
 * MakeContent lays the scene over the shipped content, Options hands it to the server, and the
 * constructor stores the characters before their clients log in. Play turns any actor and action
 * byte into a valid index, performs the action, runs the server for one fixed step and has
 * CheckPlayers look at everyone online, where a broken rule ends the process through Fail.
 * HonestScripts relies on the order of the monsters and belongings set here.
 */
#include "fuzz/stage.h"

#include <fmt/format.h>

#include "fuzz/actions.h"
#include "platform/core/tile_map.h"
#include "platform/net/network_server.h"
#include "server/loot/game_drop_manager.h"
#include "server/player/player_movement.h"
#include "shared/entities/events_info_provider.h"
#include "shared/model/collections.h"
#include "support/test_goods.h"

namespace morvane::Fuzz {
namespace {

// Low enough for the guardians' blessing, and right for arena 1 and castle 2.
constexpr int kLevel = 30;
// kAttribute fills the five attributes as well as health and mana. kSpentPoints is both the number
// of points left to a character and its professions, and the points put into each skill.
constexpr int kAttribute = 400, kSpentPoints = 5;

// Writes a JSON object that maps the name of each member to [0, 0], so a member added to the enum
// gets its place without a change here. In the format string, the doubled braces print as single
// ones around the joined entries.
template <class E>
std::string AllAtTheOrigin() {
  const auto entry = [](const auto& member) { return fmt::format(R"("{}": [0, 0])", member.name); };
  return fmt::format("{{{}}}", fmt::join(Select(kEnumEntries<E>, entry), ","));
}

std::shared_ptr<Content> MakeContent() {
  const auto content = ShippedContent();
  std::vector<std::string> objects = {
      fmt::format(
          R"({{"type": "ZaverSceneMapController", "npcPositions": {}, "waypoints": {}, "respawnPoint": [0, 0]}})",
          AllAtTheOrigin<NpcType>(), AllAtTheOrigin<WarpPoint>()),
      R"({"base": "EventsInfoProvider"})",
      R"({"base": "TrainingDummy", "position": [0, 1]})",
      R"({"base": "Crab", "position": [-1, 0]})",
      R"({"base": "GoblinSlinger", "position": [4, 3]})",
      R"({"base": "CaveTroll", "position": [-14, 0]})",
  };
  const std::string scene = fmt::format("scenes/{}.json", BaseConstants::StartingMap);
  // The overlay below replaces the whole scene file, so the objects that hold poolers, arenas or
  // dungeons are carried over from it. They must be read before that overlay takes the same path.
  for (const Properties& object : content->ReadJson(scene).Get<std::vector<Properties>>("objects")) {
    if (object.Has("objectPooler") || object.Has("arenas") || object.Has("dungeons")) objects.push_back(object.Dump());
  }

  // An open field of 40 by 40 tiles. Six characters replace six in one row, which keeps all rows
  // equally long.
  std::vector<std::string> rows(40, std::string(40, '.'));
  rows[16].replace(16, 6, "######");
  content->Overlay("maps/stage.json", MapFromRows(rows, -20, 20));
  content->Overlay(scene, fmt::format(R"({{"maps": ["maps/stage.json"], "objects": [{}]}})", fmt::join(objects, ",")));
  return content;
}

TestServerOptions Options() {
  // Made on the first call and then shared by every stage, so the scene is put together only once.
  static const auto kContent = MakeContent();
  return {.shippedWorld = true, .content = kContent};
}

// The scripts name these by their places.
std::vector<GameItem> Belongings() {
  // clang-format off
  return {
    /*  0 */ TestItem("Short Sword"), TestItem("Small Axe"), TestItem("Spear"), TestItem("Mace"), TestItem("Short Bow"),
    /*  5 */ TestItem("Wooden Staff"), TestItem("Bronze Boots", 1, 5), TestItem("Ring"), TestItem("Small Round Shield"),
    /*  9 */ TestItem("Collector"), TestItem("Potion", 250), TestItem("Ether", 3), TestItem("Town Portal Scroll"),
    /* 13 */ WithRarity(TestItem("Chaos Mace"), RarityType::Legendary), TestItem("Feather"), TestItem("Orb of Divine"),
    /* 16 */ TestItem("Orb of Blessing"), TestItem("Orb of Chance"), TestItem("Angel Wings"),
    /* 19 */ TestItem("Devil Arena Invitation", 1, 2), TestItem("Chaos Castle Invitation", 1, 2),
  };
  // clang-format on
}

// Gives a character high attributes, points to spend and the active skills of every profession
// that has a tree.
void Train(Character& character) {
  character.Strength = character.Agility = character.Vitality = character.Intelligence = character.Mind = kAttribute;
  character.Hp = character.Mana = kAttribute;
  character.Points = kSpentPoints;
  for (CharacterProfession& profession : character.Professions) {
    profession.Level = 100;
    // Keeps the experience in step with the level: a profession at level 100 gets what
    // ExperienceToPass gives for level 99.
    profession.Experience = GameProfession::ExperienceToPass(profession.Level - 1);
    profession.Points = kSpentPoints;
    const auto tree = CharacterSkillType::GetActiveByWeaponType(profession.WeaponType.Id);
    // A profession without active skills yields an empty list here, where value() would throw.
    for (const CharacterSkillType skill : tree.value_or(CharacterSkillType::List())) {
      // Some skills stand in several trees.
      const CharacterSkill learned{skill, kSpentPoints};
      if (!Contains(character.Skills, learned)) character.Skills.push_back(learned);
    }
  }
}

}  // namespace

// The characters are stored first, because a client can only log in to one that exists.
Stage::Stage(const std::function<void(TestClient&)>& beforeLogin) : server(Options()) {
  // One well off, one with next to no room for anything more, and a beginner.
  server.Store({.name = kNames[0], .level = kLevel, .coins = 50'000'000, .inventory = Belongings(), .edit = Train});
  // A gain of more than 100 coins would pass the limit, and the inventory is filled to one entry
  // below its slots.
  server.Store({.name = kNames[1],
                .weapon = WeaponType::Mace,
                .level = kLevel,
                .position = {1, 0},
                .coins = Player::kMaxCoins - 100,
                .inventory = FilledUp(Belongings(), BaseConstants::InventorySlots - 1),
                .edit = Train});
  server.Store({.name = kNames[2], .position = {1, -1}, .coins = 100});

  // The server owns the clients and _clients only points to them. An empty `beforeLogin` is
  // skipped; otherwise it gets a client that is connected but not yet logged in.
  for (size_t actor = 0; actor < kNames.size(); ++actor) {
    _clients[actor] = &server.Connect();
    if (actor == 0 && beforeLogin) beforeLogin(*_clients[actor]);
    Enter(actor);
  }
  auto& events = *server.GetWorld().Find<EventsInfoProvider>();
  events.ServerSetDevilArenaAvaiable(true);
  events.ServerSetChaosCastleDungeonAvaiable(true);
  // HonestScripts looks for this bag and takes the id of its first entry.
  GameDropManager::Singleton()->Create({TestItem("Ring"), TestItem("Potion", 9)}, {0, -1}, BaseConstants::StartingMap);
  server.Settle();
}

// Accepts any bytes. A step whose player cannot act is dropped.
void Stage::Play(const Step& step) {
  // An actor byte of 7 stands for 7 % 3 = 1, which is Bob.
  const size_t actor = step.actor % kNames.size();
  TestClient& client = *_clients[actor];
  // A player whom an earlier step disconnected comes back with the next step that names them.
  if (!client.IsConnected()) {
    client.GetWorld().Client().Connect("localhost", TestServer::kPort);
    Enter(actor);
  }
  // The login may have been refused, or the server may have let the player go. Disconnecting makes
  // the next step of this actor connect and log in afresh.
  if (!client.IsInWorld() || !Player::OnlinePlayers().Contains(kNames[actor])) return client.Disconnect();

  // The modulo lets any byte name an action: in a table of 100, byte 205 would be action 5.
  Actions()[step.action % Actions().size()].perform(server, client, Arguments(step.arguments));
  // The server must run before the check, so that it has had time to handle what the client sent.
  server.Run(World::kFixedStep);
  CheckPlayers();
}

// Refused for as long as the character is still leaving the world.
void Stage::Enter(size_t actor) {
  // Login answers with an empty text when it succeeds.
  if (_clients[actor]->Login(kNames[actor]).empty()) _clients[actor]->Enter(kNames[actor]);
}

// Looks at every player online and not just the actor, since trades, parties and fights change
// others too.
void Stage::CheckPlayers() {
  for (Player* player : Player::OnlinePlayers().All()) {
    const auto isNothing = [](const GameItem& item) { return item.IsEmpty() || item.amount == 0; };
    if (!IsFinite(player->Position()) || !IsFinite(player->Get<PlayerMovement>().Direction()))
      Fail("A player's place or motion is no number");
    // Changing to a two-handed weapon may leave one entry more than there are slots.
    if (player->Inventory().Count() > BaseConstants::InventorySlots + 1) Fail("An inventory overflows");
    // An entry used up to an amount of 0 must be removed, not kept.
    if (std::ranges::any_of(player->Inventory(), isNothing)) Fail("An inventory holds an entry of nothing");
    // The bound is the largest signed 64-bit number, not Player::kMaxCoins.
    if (player->Coins() > INT64_MAX || player->StorageCoins() > INT64_MAX) Fail("A balance cannot be stored");
    if (player->Points() < 0 || player->Mana() < 0) Fail("A player has spent what was not there");
  }
}

}  // namespace morvane::Fuzz
