// A caster at the origin, looking right, among posts that stand still and keep count of the blows they take.
//
//            C
//     D   @  A B       E        A (1.2, 0)   B (1.9, 0)   C (1.2, 1.3)
//                               D (-1.2, 0)  E (5, 0)     F (0, -7.5)
//         F
//
// Every draw is the lowest possible unless a test scripts it: each attack is a critical hit of the least damage, and
// whatever has a chance happens.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "shared/monsters/monster.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skills_data.h"
#include "support/test_server.h"
#include "support/test_state.h"

namespace morvane {

using Skill = CharacterSkillType;

inline const SkillModel& ModelOf(Skill skill) { return SkillsData::Instance().Get(skill.Id); }

struct Blow {
  char post;
  float share;  // of one plain hit of the skill
  float delay;  // after the end of the cast
};

class SkillArena {
 public:
  enum class Posts { Fixed, Movable };

  explicit SkillArena(WeaponType weapon, Posts posts = Posts::Fixed)
      : server(Options()), client(Join("Caster", {0, 0}, weapon)), caster(client.OnServer()) {
    const std::pair<char, Vec2> places[] = {{'A', {1.2f, 0}},  {'B', {1.9f, 0}}, {'C', {1.2f, 1.3f}},
                                            {'D', {-1.2f, 0}}, {'E', {5, 0}},    {'F', {0, -7.5f}}};
    for (const auto& [name, place] : places) AddPost(name, place, posts);
    AddPost(kGauge, {-15, 15}, Posts::Fixed);
    Chance().Fix(0);
    Chance().Seed(4);  // Points in a circle cannot be scripted; with this seed no stray bolt finds a post.
    server.Settle();
    caster.BlowLanded.Connect([this](GameEntity& entity) { Record(entity); });
  }
  ~SkillArena() { caster.BlowLanded.DisconnectAll(); }

  TestClient& Join(const std::string& name, Vec2 position, WeaponType weapon = WeaponType::Sword) {
    const auto edit = [](Character& character) {
      character.Strength = 600;
      character.Agility = 300;
      character.Vitality = 200;
      character.Intelligence = 900;
      character.Mind = 450;
    };
    TestClient& joined = server.Join({.name = name, .weapon = weapon, .level = 50, .position = position, .edit = edit});
    joined.OnServer().SetLookDirection(Vec2{1, 0});
    return joined;
  }

  // Puts the caster into a party with these players.
  void FormParty(std::vector<Player*> members) {
    members.insert(members.begin(), &caster);
    Party party;
    party.partyId = 1;
    party.members.emplace();
    for (const Player* member : members) party.members->push_back(member->Nickname());
    for (Player* member : members) TestState::Party(*member) = party;
  }

  void AddWall(Vec2 centre, Vec2 size) {
    auto& wall = server.GetWorld().Create<SceneObject>();
    wall.SetPosition(centre);
    Attach<Collider>(wall, Layer::MoveBlock, Shape::Box(size));
  }

  Monster& Post(char name) { return *_posts.at(name); }
  Random& Chance() { return server.GetWorld().GetRandom(); }

  static void Teach(Player& player, Skill skill, int level) {
    TestState::Skills(player).Set(skill.Id, {static_cast<uint16_t>(level), skill.Id, ModelOf(skill).WeaponType().Id});
    player.ServerUpdatePassiveSkills();
  }

  // Sends the command that a client would choose, and returns once the server has served it. False when it was refused.
  bool Begin(Skill skill, const GameEntity* target) {
    const double before = caster.CastingSkillEnd();
    if (!target) {
      client.Local().CmdUserNonTargetSkill(skill.Id);
    } else if (ModelOf(skill).As<DamageSkillModel>()) {
      client.Local().CmdUseSkillOnTarget(skill.Id, target->GetNetId());
    } else {
      client.Local().CmdUseSkillOnPlayer(skill.Id, target->GetNetId());
    }
    return server.RunUntil([&] { return caster.CastingSkillEnd() != before; }, 0.2);
  }

  // Teaches the skill, uses it, and lets the seconds pass from the end of its cast.
  bool Use(Skill skill, int level, const GameEntity* target, double seconds = 0.1) {
    Teach(caster, skill, level);
    if (!Begin(skill, target)) return false;
    RunPastCast(seconds);
    return true;
  }

  void RunPastCast(double seconds) { server.Run(caster.CastingSkillEnd() - caster.NetworkTime() + seconds); }

  // The posts that were struck, one letter for each blow, in alphabetical order.
  std::string Struck() const {
    std::string names;
    for (const Blow& blow : _blows) names += blow.post;
    std::ranges::sort(names);
    return names;
  }

  // By post, then by time.
  std::vector<Blow> Blows(Skill skill, int level) {
    std::vector<Blow> blows = _blows;
    const int32_t plain = ModelOf(skill).As<DamageSkillModel>()->DamageTarget(caster, Post(kGauge), level, 0, 1).damage;
    for (Blow& blow : blows) blow.share /= plain;
    std::ranges::stable_sort(blows, {}, &Blow::post);
    return blows;
  }

  TestServer server;
  TestClient& client;
  Player& caster;

 private:
  // Out of every skill's reach, for measuring a plain hit.
  static constexpr char kGauge = 'Z';

  static TestServerOptions Options() {
    TestServerOptions options;
    options.content->Overlay("templates/posts.json", R"({
      "Post": {"base": "TrainingDummy", "baseHp": 100000, "bodySize": [0.4, 0.4], "targetPoint": [0, 0]},
      "MovablePost": {"base": "Post", "isDummy": false, "moveSpeed": 0, "moveRange": 0, "attackRange": 0}})");
    return options;
  }

  void AddPost(char name, Vec2 place, Posts posts) {
    auto& post = server.GetWorld().Instantiate<Monster>(posts == Posts::Fixed ? "Post" : "MovablePost", place);
    post.Spawn();
    post.SetPosition(place);  // It drew a spot of its own nearby.
    _posts[name] = post;
  }

  void Record(const GameEntity& entity) {
    for (const auto& [name, post] : _posts) {
      if (post.Get() != &entity) continue;
      const int32_t total = post->Damages.Of(caster.GetNetId()).value_or(0);
      const auto damage = static_cast<float>(total - std::exchange(_damageSeen[name], total));
      _blows.push_back({name, damage, static_cast<float>(caster.NetworkTime() - caster.CastingSkillEnd())});
    }
  }

  std::map<char, Handle<Monster>> _posts;
  std::map<char, int32_t> _damageSeen;
  std::vector<Blow> _blows;
};

}  // namespace morvane
