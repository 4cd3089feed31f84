/*
 * Redraws the statistics page from the player at each Update, so it connects to no change signals.
 * The constructor binds one row per entry of kDescriptions and one label per entry of kValueLines,
 * and the draw methods then walk those lists. An add button only sends a command; the new figure
 * appears once the player's own state holds it.
 */
#include "client/ui/menu/stats_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/player_display.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// NameOf(stat) is also the name of the row's widget, so a stat added here needs a row of that name
// on the page. The texts are literals that live as long as the program, which lets the info
// button's handler keep a mere string_view.
constexpr std::pair<Stat, std::string_view> kDescriptions[] = {
    {Stat::Strength,
     "Raises the damage of swords, axes, spears and bows, and your chance to hit. Stronger equipment asks for more of "
     "it."},
    {Stat::Agility,
     "Raises accuracy, attack speed, defense and defense rate, and sets the damage of bows, spears and swords. Many "
     "items ask for it, every piece of leather armor among them."},
    {Stat::Vitality, "Gives you extra hit points."},
    {Stat::Intelligence,
     "Sets the spell damage of a staff and the strength of the other weapons' skills. It also raises your maximum mana "
     "and how fast mana returns."},
    {Stat::Wisdom,
     "Serves the mace above all: it sets the power of heals and buffs, and the damage of the mace and its skills. It "
     "also raises maximum mana, mana recovery and skill damage."},
};

std::string Whole(float value) { return std::to_string(RoundFloorToInt(value)); }
std::string Range(float low, float high) { return Whole(low) + "-" + Whole(high); }

// The weapon's magic power is a percentage of the highest base damage, and the same amount is
// added to both ends. With a base of 40 to 60 and a magic power of 50 the bonus is 30, and the
// line reads 70-90. Any weapon but a staff gives the empty text.
std::string SpellDamage(const Player& player) {
  const GameItem& weapon = player.ActiveWeapon();
  if (weapon.WeaponType() != WeaponType::Staff) return "";
  const float highest = player.BaseMagicDamage(0, false);
  const float bonus = highest * static_cast<float>(weapon.MagicPower()) / 100.0f;
  return Range(player.BaseMagicDamage(0, true) + bonus, highest + bonus);
}

// The power is a fraction on top of the full damage: 0.25 becomes 25, plus 100, and is shown as
// 125%. A power of zero or less hides the line instead of showing 100%.
std::string SkillDamage(const Player& player) {
  const float power = player.SkillPower();
  return power > 0 ? fmt::format("{}%", RoundFloorToInt(power * 100) + 100) : "";
}

// A line whose text is empty is hidden.
struct ValueLine {
  // The name of the label's widget on the page, which the constructor hands to Find.
  std::string_view label;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  std::string (*text)(const Player&);
};

// clang-format off
constexpr ValueLine kValueLines[] = {
    {"damage",         [](const Player& p) { return Range(p.NormalDamageMinimum(), p.NormalDamageMaximum()); }},
    {"magicDamage",    SpellDamage},
    {"skillDamage",    SkillDamage},
    {"attackSpeed",    [](const Player& p) { return Whole(p.AttackSpeed()); }},
    {"damageRate",     [](const Player& p) { return Whole(p.AttackRate()); }},
    {"pvpDamageRate",  [](const Player& p) { return Whole(p.PlayerVsPlayerAttackRate()); }},
    {"criticalRate",   [](const Player& p) { return Whole(p.CriticalRate()) + "%"; }},
    {"criticalDamage", [](const Player& p) { return Whole(p.CriticalDamage() * 100) + "%"; }},
    {"hp",             [](const Player& p) { return std::to_string(p.MaxHp()); }},
    {"mana",           [](const Player& p) { return std::to_string(p.MaxMana()); }},
    {"defence",        [](const Player& p) { return Whole(p.Defense()); }},
    {"defenceRate",    [](const Player& p) { return Whole(p.DefenceRate()); }},
    {"pvpDefenceRate", [](const Player& p) { return Whole(p.PlaverVsPlayerDefenseRate()); }},
};
// clang-format on

}  // namespace

StatsUIController::StatsUIController(const Widget& page) : MenuPage(page) {
  for (const auto& [stat, description] : kDescriptions) AddAttribute(stat, description);
  // The labels are added in the table's order, since DrawValues pairs _values[i] with
  // kValueLines[i] by index alone.
  for (const ValueLine& line : kValueLines) _values.emplace_back(Find(line.label));
  OnClick("statInfo/close", [this] { _statInfoPanel.Hide(); });
  _statInfoPanel.On("dismissed", [this] { _statInfoPanel.Hide(); });
}

void StatsUIController::AddAttribute(Stat stat, std::string_view description) {
  const Widget row = Find(NameOf(stat));
  // The reference holds only until the next emplace_back, which may move the elements. That is why
  // the listeners capture the stat and not the row.
  const Attribute& attribute = _attributes.emplace_back(Attribute{stat, row.Find("value"), row.Find("add")});
  attribute.add.AddListener([this, stat] {
    // The player is looked up at the click, as the rows are built before the page needs to have
    // one.
    if (GetPlayer()) GetPlayer()->CmdAddStat(stat);
  });
  Button(row.Find("info")).AddListener([this, stat, description] {
    Label(_statInfoPanel.Find("title")).Write(NameOf(stat));
    Label(_statInfoPanel.Find("statText")).Write(description);
    _statInfoPanel.Show();
  });
}

void StatsUIController::Update() {
  BaseUIController::Update();
  if (!GetPlayer()) return;
  DrawCharacter(*GetPlayer());
  DrawValues(*GetPlayer());
}

void StatsUIController::DrawCharacter(const Player& player) {
  const LevelProgress progress = LevelProgress::Of(player);
  DrawPortrait(_portrait, player);
  _characterName.Write(player.Nickname());
  _level.Write(fmt::format("Level: {}", player.Level()));
  _experience.SetText(fmt::format("Experience: {}/{}", progress.gained, progress.span));
  _experience.SetFill(progress.Share());

  // With no points to spend, the count and all the add buttons disappear together.
  const bool hasPoints = player.Points() > 0;
  _pointsText.Write(std::to_string(player.Points()));
  _pointsText.SetActive(hasPoints);
  for (const Attribute& attribute : _attributes) {
    attribute.value.Write(fmt::format("{}: {}", NameOf(attribute.stat), player.Statistic(attribute.stat)));
    attribute.add.SetActive(hasPoints);
  }
}

void StatsUIController::DrawValues(const Player& player) {
  for (size_t i = 0; i < _values.size(); ++i) {
    const std::string text = kValueLines[i].text(player);
    _values[i].Write(text);
    _values[i].SetActive(!text.empty());
  }
}

}  // namespace morvane
