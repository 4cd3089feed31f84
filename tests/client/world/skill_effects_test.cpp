// What is seen and heard of every active skill, cast among training dummies by a player with the whole display.
#include <set>

#include <gmock/gmock.h>

#include "shared/monsters/monster.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skill_kinds.h"
#include "shared/skills/skills_data.h"
#include "support/gui/test_game.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Skill = CharacterSkillType;
using Names = std::set<std::string>;

// Prepare reads the skill's range at this same level, so the dummies stand where this very cast
// can reach them.
constexpr int kLevel = 15;
// Counted from the end of the cast.
constexpr int kFrameOfPicture = 12, kFramesWatched = 75;
// Cut from the front of a sprite's path before it is noted, so "Sprites/Effects/Heal" stands as
// "Heal" in the table below. Sprites of other folders, such as figures and icons, stay out of the
// comparison.
constexpr std::string_view kEffectsFolder = "Sprites/Effects/";

// A row states the whole set of effect sprites and sounds, not a selection: an extra name fails
// the test just as a missing one does. Repeats and order do not count, since both are sets.
struct Show {
  Skill skill;
  Names sprites, sounds;
};

// clang-format off
const Show kShows[] = {
  {Skill::MightySlash,      {"MightySlash"},                                            {"AxeSwing"}},
  {Skill::Slash,            {"SwordSlash"},                                             {"SwordSwing"}},
  {Skill::CuttingSlash,     {"SwordSlash"},                                             {"SwordSwing"}},
  {Skill::SpinningSlash,    {"SpinningSlash"},                                          {"Wind"}},
  {Skill::Taunt,            {"Taunt"},                                                  {"Shout"}},
  {Skill::RiseMorale,       {"RiseMorale"},                                             {"Buff"}},
  {Skill::AegisOfMenhir,    {"AegisOfMenhir", "EnergyHit"},                             {"MaceHit"}},
  {Skill::FireBlow,         {"FireBlow"},                                               {"eFirebust"}},
  {Skill::FireRush,         {"FireRushStep"},                                           {"FireCast"}},
  {Skill::DoubleSlash,      {"DoubleSlash"},                                            {"SwordSwing"}},
  {Skill::Cleave,           {"Cleave"},                                                 {"AxeSwing"}},
  {Skill::HeavySwing,       {"AxeAttack"},                                              {"AxeSwing"}},
  {Skill::Forcewave,        {"ForcewaveProjectile"},                                    {"Wind"}},
  {Skill::Berserker,        {"Berserker"},                                              {"Shout"}},
  {Skill::Warcry,           {"Warcry"},                                                 {"Shout"}},
  {Skill::AxeThrow,         {"ArrowHit", "AxeThrow"},                                   {"AxeSwing"}},
  {Skill::Bloodseeker,      {"Bloodseeker"},                                            {"Buff"}},
  {Skill::Charge,           {"Charge"},                                                 {"Wind"}},
  {Skill::Vortex,           {"Vortex"},                                                 {"Wind"}},
  {Skill::Whirlwind,        {"Whirlwind"},                                              {"Wind"}},
  {Skill::Jab,              {"SpearHit"},                                               {"SpearThrust"}},
  {Skill::Impale,           {"SpearHit"},                                               {"SpearThrust"}},
  {Skill::Wrath,            {"Wrath"},                                                  {"Buff"}},
  {Skill::SpearThrow,       {"ArrowHit", "ThrowSpear"},                                 {"SpearThrust"}},
  {Skill::Fend,             {"SpearHit"},                                               {"SpearThrust"}},
  {Skill::LightningStrike,  {"ArrowHit", "ChainLightning", "EnergyHit", "ThrowSpear"},  {"SpearThrust", "eElec1"}},
  {Skill::CriticalStrike,   {"CriticalStrike"},                                         {"Buff"}},
  {Skill::PlagueJavelin,    {"PlagueCloud", "PlagueJavelin"},                           {"MagicHit", "SpearThrust"}},
  {Skill::Thrust,           {"Thrust"},                                                 {"SpearThrust"}},
  {Skill::DeadlySwing,      {"DeadlySwing"},                                            {"Wind"}},
  {Skill::Smite,            {"Smite"},                                                  {"MaceHit"}},
  {Skill::Heal,             {"Heal"},                                                   {"Heal"}},
  {Skill::PowerUp,          {"PowerUp"},                                                {"Buff"}},
  {Skill::Protect,          {"Protect"},                                                {"Buff"}},
  {Skill::Devotion,         {"Devotion"},                                               {"Heal"}},
  {Skill::PartyHealing,     {"Heal"},                                                   {"Heal"}},
  {Skill::Revive,           {"Revive"},                                                 {"Heal"}},
  {Skill::Cure,             {"Revive"},                                                 {"Heal"}},
  {Skill::HolyBurst,        {"HolyBlast", "HolyBurst"},                                 {"eFirebust"}},
  {Skill::HallowedGround,   {"HallowedGroundBarrier"},                                  {"HallowedGround"}},
  {Skill::ShockWave,        {"ShockWave"},                                              {"Quake"}},
  {Skill::SanctifiedScream, {"SanctifiedScream"},                                       {"SanctifiedScream"}},
  {Skill::IceArrow,         {"FrostHit", "Ice", "IceArrow"},                            {"ArrowHit", "BowShot", "Frost"}},
  {Skill::Penetration,      {"Penetration", "PenetrationHit"},                          {"ArrowHit", "BowShot"}},
  {Skill::AimedArrow,       {"FrostHit", "IceArrow"},                                   {"ArrowHit", "BowShot"}},
  {Skill::TripleShot,       {"Arrow", "ArrowHit"},                                      {"ArrowHit", "BowShot"}},
  {Skill::PoisonArrow,      {"PoisonArrow", "VenomHit"},                                {"ArrowHit", "BowShot"}},
  {Skill::Evasion,          {"Evasion"},                                                {"Wind"}},
  {Skill::Overkill,         {"Overkill"},                                               {"Buff"}},
  {Skill::HoverShot,        {"Arrow", "ArrowHit"},                                      {"ArrowHit", "BowShot"}},
  {Skill::FocusShot,        {"Arrow", "ArrowHit"},                                      {"ArrowHit", "BowShot"}},
  {Skill::ExplodingArrow,   {"ExplodingArrow", "FireBlast"},                            {"BowShot", "eFirebust"}},
  {Skill::FireBall,         {"FireBall", "FireHit"},                                    {"FireCast", "MagicHit"}},
  {Skill::PowerBeam,        {"PowerBeamProjectile"},                                    {"Spell"}},
  {Skill::ChainLightning,   {"ChainLightning", "EnergyHit"},                            {"eElec1"}},
  {Skill::Blink,            {"Blink"},                                                  {"Blink"}},
  {Skill::EvilEnergy,       {"EvilEnergy"},                                             {"Spell"}},
  {Skill::Inferno,          {"Inferno", "InfernoRing"},                                 {"FireCast", "eExplosion"}},
  {Skill::InnerMagic,       {"InnerMagic"},                                             {"Buff"}},
  {Skill::JudgementBolt,    {"JudgementBolt"},                                          {"eElec1"}},
  {Skill::ManaShield,       {"ManaShield"},                                             {"ManaShield"}},
  {Skill::Meteor,           {"FireBlast", "Meteor"},                                    {"eFirebust"}},
  {Skill::Twister,          {"Twister"},                                                {"Wind"}},
};
// clang-format on

const SkillModel& ModelOf(Skill skill) { return SkillsData::Instance().Get(skill.Id); }

// The caster stands at the origin; the first dummy, up and to the right, is the target.
class Stage {
 public:
  // The caster and the friend are references into _game, so _game has to be declared, and thereby
  // constructed, before them. The sound listener below holds `this`, so a Stage must stay where it
  // was built and not be copied or moved.
  explicit Stage(WeaponType weapon)
      : _game({.weapon = weapon, .level = 50, .edit = [](Character& character) { character.Intelligence = 900; }}),
        _caster(_game.OnServer()),
        _friend(_game.server.Join({.name = "Friend", .position = {-2, 1}}).OnServer()) {
    for (Player* member : {&_caster, &_friend}) TestState::Party(*member) = Party(1, "Hero", "Friend");
    // Whatever has a chance happens.
    _game.server.GetWorld().GetRandom().Fix(0);
    Display::Of(_game.GetWorld())
        .GetAudio()
        .Played.Connect(_game.client.Owner(), [this](const std::string& clip, float) { sounds.insert(clip); });
  }

  // Casts the skill on the server and fills `sprites` and `sounds` with what the client then draws
  // and plays. One stage serves many skills in turn, so whatever could leak from one into the next
  // is put back here and in Prepare.
  void Play(Skill skill) {
    const SkillModel& model = ModelOf(skill);
    GameEntity& target = Prepare(model);
    // Emptied after Prepare, not before it: Prepare lets the server run for a second, and a late
    // sound of the previous skill could still be heard in that time.
    sprites = sounds = {};
    model.Use(_caster, &target);
    // Runs for just the rest of the cast, so frame 0 below comes right after its end. Sounds of
    // the cast itself are already noted here, but a sprite that vanishes before the end is not.
    _game.server.Run(_caster.CastingSkillEnd() - _caster.NetworkTime());
    for (int frame = 0; frame < kFramesWatched; ++frame) {
      _game.screen.Step();
      // Gathers the union over all watched frames, so an effect counts even if it shows in a
      // single one, such as a hit that follows a flying arrow.
      for (const std::string& path : _game.screen.WorldSprites()) {
        if (path.starts_with(kEffectsFolder)) sprites.insert(path.substr(kEffectsFolder.size()));
      }
      if (frame == kFrameOfPicture) _game.screen.Screenshot("skill_" + std::string(skill.Name));
    }
    // A buff that outlived its skill would add its own sprite to what the next skill is seen to
    // show.
    TestState::Buffs(_caster).Clear();
    _game.server.Skip(4);
  }

  Names sprites, sounds;

 private:
  // Puts everybody in place, and returns the one at whom the skill is aimed.
  GameEntity& Prepare(const SkillModel& skill) {
    const uint8_t id = skill.CharacterSkillType().Id;
    const Vec2 aim = Normalized(Vec2{2, 1});
    TestState::Skills(_caster).Set(id, {kLevel, id, skill.WeaponType().Id});
    // Filled anew for each skill, so that what earlier casts spent cannot keep a later one from
    // being used.
    TestState::Mana(_caster) = _caster.MaxMana();
    // Position and look are set every time, because a skill may move or turn the caster, and the
    // places below are reckoned from the origin.
    _caster.Teleport({0, 0});
    _caster.SetLookDirection(aim);
    // A revival needs somebody dead, so the friend gets no life at all; for every other skill it
    // has a single point, which leaves room for healing.
    TestState::Hp(_friend) = skill.As<ReviveSkillModel>() ? 0 : 1;
    TestState::Mana(_friend) = 0;

    // A tenth of a unit within range, but at most 3.5 away. With a range of 2 the distance is 1.9
    // and the first dummy stands at about (1.70, 0.85); with a range of 8 it is 3.5 and the place
    // is about (3.13, 1.57).
    const Vec2 near = aim * std::min(skill.GetRange(kLevel) - 0.1f, 3.5f);
    // The second dummy stands 1.6 below the target and the third behind the caster, about 1.7
    // away, so a skill that strikes an area has more than its target to hit.
    const Vec2 places[] = {near, near + Vec2{0.2f, -1.6f}, {-1.2f, -1.2f}};
    for (size_t i = 0; i < _dummies.size(); ++i) {
      // The handles are empty on the first call. Later on, the dummies of the previous skill are
      // replaced, so their wounds do not carry over.
      if (_dummies[i]) _dummies[i]->Destroy();
      _dummies[i] = _game.server.GetWorld().Instantiate<Monster>("TrainingDummy", places[i]);
      _dummies[i]->Spawn();
      _dummies[i]->Teleport(places[i]);
    }
    _game.server.Run(1);
    // A skill that does damage is aimed at the first dummy. A buff for oneself goes to the caster;
    // all else, be it a buff for others or no buff at all, goes to the friend.
    if (skill.As<DamageSkillModel>()) return *_dummies[0];
    const auto* buff = skill.As<BuffSkillModel>();
    return buff && buff->SelfBuff() ? _caster : _friend;
  }

  TestGame _game;
  Player& _caster;
  Player& _friend;
  std::array<Handle<Monster>, 3> _dummies;
};

class SkillEffects : public testing::TestWithParam<WeaponType> {};

TEST_P(SkillEffects, EveryCastIsSeenAndHeard) {
  Stage stage(GetParam());
  // Created after the stage, so lines logged while the game starts are not counted; those logged
  // during the casts are checked at the end.
  const LogCapture log;
  for (const Skill skill : Skill::GetAll()) {
    if (skill == Skill::None || ModelOf(skill).IsPassive() || ModelOf(skill).WeaponType() != GetParam()) continue;
    // A skill without a row stops the test here with its name, so whoever adds an active skill for
    // one of these weapons has to add its row as well.
    const Show* show = std::ranges::find(kShows, skill, &Show::skill);
    ASSERT_NE(show, std::end(kShows)) << skill.Name;
    stage.Play(skill);
    EXPECT_EQ(stage.sprites, show->sprites) << skill.Name;
    EXPECT_EQ(stage.sounds, show->sounds) << skill.Name;
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

// An active skill bound to a weapon type that is not in this list would be skipped by every
// instance without a word. The last argument names each instance after its weapon in place of a
// number.
INSTANTIATE_TEST_SUITE_P(Every, SkillEffects,
                         testing::Values(WeaponType::Sword, WeaponType::Axe, WeaponType::Spear, WeaponType::Mace,
                                         WeaponType::Bow, WeaponType::Staff),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace morvane
