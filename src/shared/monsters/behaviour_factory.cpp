// The plain behaviours, and the names by which templates choose among all behaviours.
#include "shared/monsters/boss_behaviours.h"
#include "shared/monsters/monster.h"

namespace morvane {
namespace {

// Shoots the effect that its template names under "projectile".
class BaseMonsterBehaviour : public MonsterBehaviour {
 public:
  explicit BaseMonsterBehaviour(Monster& monster)
      : MonsterBehaviour(monster), _projectile(monster.Values().Get<std::string>("projectile")) {}

  // The view points into _projectile, so it holds only while this behaviour lives and the string
  // stays unchanged.
  std::string_view GetCustomAnimation() const override { return _projectile; }
  void UseCustomAttackTarget(Player& target) override { SimpleProjectileCustomAttackTarget(target); }

 private:
  std::string _projectile;
};

class BabaYagaMinionBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override { _monster.ServerNormalAttack(target); }
};

// Gives each listed behaviour a maker with one signature, so that kBehaviours can hold plain
// function pointers although the types differ.
template <class T>
std::unique_ptr<MonsterBehaviour> Make(Monster& monster) {
  return std::make_unique<T>(monster);
}

// clang-format off
constexpr struct { std::string_view name; std::unique_ptr<MonsterBehaviour> (*make)(Monster&); } kBehaviours[] = {
    {"BaseMonsterBehaviour",    Make<BaseMonsterBehaviour>},
    {"BabaYagaBehaviour",       Make<BaseMonsterBehaviour>},
    {"EagleBehaviour",          Make<BaseMonsterBehaviour>},
    {"LesserDevilBehaviour",    Make<BaseMonsterBehaviour>},
    {"StoneGolemBehaviour",     Make<BaseMonsterBehaviour>},
    {"VampireBehaviour",        Make<BaseMonsterBehaviour>},
    {"WatcherBehaviour",        Make<BaseMonsterBehaviour>},
    {"BabaYagaMinionBehaviour", Make<BabaYagaMinionBehaviour>},
    {"BeholderBehaviour",       Make<BeholderBehaviour>},
    {"CerberBehaviour",         Make<CerberBehaviour>},
    {"EikthyrnirBehaviour",     Make<EikthyrnirBehaviour>},
    {"IfritBehaviour",          Make<IfritBehaviour>},
    {"LichBehaviour",           Make<LichBehaviour>},
    {"OdinBehaviour",           Make<OdinBehaviour>},
    {"PhoenixBehaviour",        Make<PhoenixBehaviour>},
    {"WurgothBehaviour",        Make<WurgothBehaviour>},
};
// clang-format on

}  // namespace

// Returns null when the template names no behaviour, which is why Monster::GetCustomAnimation
// tests the pointer first. Several names share BaseMonsterBehaviour: a template that says
// "EagleBehaviour" also has its "projectile" read.
std::unique_ptr<MonsterBehaviour> MakeMonsterBehaviour(Monster& monster, const Properties& values) {
  const auto name = values.Get<std::string>("behaviour", "");
  if (name.empty()) return nullptr;
  for (const auto& behaviour : kBehaviours) {
    // Names have to match in full: "BabaYagaBehaviour" gets the projectile shooter, while
    // "BabaYagaMinionBehaviour" gets the one that strikes with normal attacks.
    if (behaviour.name == name) return behaviour.make(monster);
  }
  // No return follows, so the function counts on Fail not coming back to it.
  values.Fail("has the unknown behaviour \"" + name + '"');
}

}  // namespace morvane
