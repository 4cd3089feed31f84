/*
 * Plays the game through a client's player, using the commands a person's client would send. Every
 * longer action is a loop in Repeat, which tests the goal, acts and lets a moment pass until the
 * goal is met or its time is up. Walking and hunting first give React a chance, so death,
 * attackers, unspent points and loot come before the errand. After a command whose effect matters,
 * the bot waits to see it in its own copy of the player. The deeds counted on the way record what
 * it did.
 */
#include "server/playthrough/bot.h"

#include <fmt/format.h>

#include "platform/net/network_client.h"
#include "shared/items/equipment.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/merchant_prices_provider.h"
#include "shared/model/collections.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

// The longest that an answer, a walk and a hunt may take, in seconds of the game.
constexpr double kAnswerTime = 5, kWalkTime = 600, kHuntTime = 1200;
// Distances on the map: 1.5 takes in a diagonal neighbour, which is about 1.41 away.
constexpr float kArrivalDistance = 1.5f, kSameCell = 0.5f, kNextCell = 1.5f;
// From a hunting ground's middle, and from the bot to whatever it turns aside for.
constexpr float kGroundRadius = 20, kSight = BaseConstants::TargettingRange;
constexpr float kLowHealth = 0.5f, kLowMana = 0.8f;
constexpr int kPotionStock = 12;

// The last term adds one for any real item, so a piece without damage, power or defence still
// beats an empty slot, 1 against 0.
int Worth(const GameItem& item) { return item.DamageMax() + item.MagicPower() + item.Defense() + !item.IsEmpty(); }

// Judged by the monster's state alone; whom it is after is not asked.
bool IsFighting(const Monster& monster) {
  return Contains(std::array{State::CHASE_TARGET, State::ATTACKING, State::CASTING}, monster.State());
}

}  // namespace

// Each row gives the weapon, the skill to train, the cycle in which points are spent and the
// merchant to buy armour from. The list is static, so references to its rows stay valid.
const std::vector<Build>& AllBuilds() {
  using enum Stat;
  using enum NpcType;
  using Skill = CharacterSkillType;
  // clang-format off
  static const std::vector<Build> kBuilds = {
    {WeaponType::Sword, Skill::Slash,      {Strength,     Agility, Strength,     Vitality, Strength},     HeavyArmorMerchant},
    {WeaponType::Axe,   Skill::HeavySwing, {Strength,     Agility, Strength,     Vitality, Strength},     HeavyArmorMerchant},
    {WeaponType::Spear, Skill::Jab,        {Strength,     Agility, Strength,     Vitality, Agility},      HunterMerchant},
    {WeaponType::Mace,  Skill::Smite,      {Strength,     Agility, Strength,     Vitality, Wisdom},       HeavyArmorMerchant},
    {WeaponType::Bow,   Skill::AimedArrow, {Agility,      Agility, Strength,     Vitality, Agility},      HunterMerchant},
    {WeaponType::Staff, Skill::FireBall,   {Intelligence, Agility, Intelligence, Vitality, Intelligence}, MageMerchant},
  };
  // clang-format on
  return kBuilds;
}

Bot::Bot(Player& player, const Build& build, const RoadMap& map, std::function<void()> passMoment)
    : _player(player), _build(build), _map(map), _passMoment(std::move(passMoment)) {}

// Events are recognised by comparing times before and after the moment. The two drink times are
// added together, so a potion and an ether drunk in the same moment count as one drink.
void Bot::PassMoment() {
  const double castEnd = _player.CastingSkillEnd();
  const double drinkTimes = _player.PotionLastTimeUsed() + _player.EtherLastTimeUsed();
  _passMoment();
  _deeds.casts += _player.CastingSkillEnd() > castEnd;
  _deeds.drinks += _player.PotionLastTimeUsed() + _player.EtherLastTimeUsed() > drinkTimes;
}

// The goal is tested first, so nothing is done and no time passes if it is already met. The limit
// runs in game time, which means that passMoment has to advance the clock, or neither the goal nor
// the limit might ever be reached.
void Bot::Repeat(std::string_view what, double mostSeconds, const std::function<bool()>& isDone,
                 const std::function<void()>& act) {
  for (const double end = _player.NetworkTime() + mostSeconds; !isDone(); PassMoment()) {
    if (_player.NetworkTime() > end) {
      throw std::runtime_error(fmt::format("Gave up {} at ({:.1f}, {:.1f}): level {}, quest step {}, {} deaths", what,
                                           _player.Position().x, _player.Position().y, _player.Level(),
                                           _player.MainQuestProgress(), _deeds.deaths));
    }
    act();
  }
}

void Bot::Await(std::string_view what, const std::function<bool()>& isDone) {
  Repeat(what, kAnswerTime, isDone, [] {});
}

// Returns null if nothing matches, and the first found among equals. The pointer belongs to the
// client's world, so callers use it before the next moment passes, when the object may be gone.
template <class Kind>
const Kind* Bot::Nearest(const std::function<bool(const Kind&)>& matches) const {
  const Kind* nearest = nullptr;
  const auto distance = [&](const Kind* object) { return Distance(object->Position(), _player.Position()); };
  for (const auto& [id, handle] : _player.GetWorld().Client().Spawned()) {
    const auto* object = dynamic_cast<const Kind*>(handle.Get());
    if (object && matches(*object) && (!nearest || distance(object) < distance(nearest))) nearest = object;
  }
  return nearest;
}

void Bot::WalkTo(Vec2 place) {
  const auto hasArrived = [&] { return Distance(_player.Position(), place) < kArrivalDistance; };
  Repeat("walking", kWalkTime, hasArrived, [&] {
    if (!React()) StepTowards(place);
  });
  // The last mouse move may aim beyond the point where arrival is declared, so the walk is ended
  // explicitly.
  _player.CmdStopMoving();
}

// Goes straight for a goal in clear sight; otherwise it follows a kept route and asks the map for
// another only when there is none, when it ends more than 1 from the goal, or when its next point
// is not at hand. The route must then hold at least one point, since front() is used.
void Bot::StepTowards(Vec2 goal) {
  const Vec2 here = _player.Position();
  if (Distance(here, goal) < kSight && _map.IsClear(here, goal)) return _player.CmdMouseMove(goal);

  // A fight or a bag of loot may have led it away from the route, and behind a rock.
  const auto isAtHand = [&](Vec2 point) {
    return Distance(here, point) < kNextCell || (Distance(here, point) < 2 * kNextCell && _map.IsClear(here, point));
  };
  if (_route.empty() || Distance(_route.back(), goal) > 1 || !isAtHand(_route.front())) _route = _map.Route(here, goal);
  // Reads _route[1], so the size has to be tested first, as the loop below does. A point is
  // dropped once reached, or a little earlier if the way to the one after it is clear.
  const auto canSkipAhead = [&] {
    const float left = Distance(here, _route[0]);
    return left < kSameCell || (left < kNextCell && _map.IsClear(here, _route[1]));
  };
  while (_route.size() > 1 && canSkipAhead()) _route.pop_front();
  _player.CmdMouseMove(_route.front());
}

// Only monsters within the ground's radius are prey, measured from its middle and not from the
// bot, so a chase does not draw it ever further away. With none in view it walks back to the
// middle.
void Bot::Hunt(std::string_view name, Vec2 ground, const std::function<bool()>& wantsMore) {
  const auto isPrey = [&](const Monster& monster) {
    return monster.NpcName() == name && monster.CanBeAttacked() && Distance(monster.Position(), ground) < kGroundRadius;
  };
  Repeat(fmt::format("hunting the {}", name), kHuntTime, std::not_fn(wantsMore), [&] {
    if (React()) return;
    const Monster* prey = Nearest<Monster>(isPrey);
    prey ? Fight(*prey) : StepTowards(ground);
  });
}

// Returns true if it has used up this moment, so the caller must not move as well. The order is by
// urgency. Spending points does not count as using the moment; the result then depends on the loot
// alone.
bool Bot::React() {
  if (_player.IsDead()) {
    ++_deeds.deaths;
    _player.CmdRespawn();
    // Waiting here until the player lives again keeps one death from being counted twice.
    Await("respawning", [&] { return !_player.IsDead(); });
    return true;
  }
  const Monster* attacker = Nearest<Monster>([](const Monster& monster) { return IsFighting(monster); });
  if (attacker) {
    Fight(*attacker);
    return true;
  }
  if (_player.Points() > 0) Improve();
  return PickUpLoot();
}

void Bot::Fight(const Monster& monster) {
  // Any further command is held back until the cast is over.
  if (_player.Casting()) return;
  Drink();
  const float distance = Distance(_player.Position(), monster.Position());
  if (distance > kSight - 1 || !_map.IsClear(_player.Position(), monster.Position())) {
    StepTowards(monster.Position());
    // Close to the monster but without a clear line, it steps and attacks in the same moment.
    // Further off it only steps.
    if (distance > BaseConstants::CloseAttackRange) return;
  }

  const GameSkill* skill = _player.Skills().Find(_build.skill.Id);
  // An unlearnt skill, or one that cannot be used now, falls back to chasing the target.
  if (!skill || !SkillsData::Instance().Get(_build.skill.Id).CanUse(_player, *skill, &monster)) {
    return _player.CmdChaseTarget(monster.GetNetId());
  }
  _player.CmdUseSkillOnTarget(_build.skill.Id, monster.GetNetId());
}

void Bot::Drink() {
  // readyAt is taken as the time from which the next drink is allowed, so nothing is sent before
  // it or when none is carried.
  const auto sip = [&](UsableItemType kind, double readyAt) {
    if (_player.NetworkTime() >= readyAt && CountCarried(kind) > 0) _player.CmdUseUsableItem(kind.Id);
  };
  if (_player.ProcHp() < kLowHealth) sip(UsableItemType::Potion, _player.PotionLastTimeUsed());
  if (_player.ProcMana() < kLowMana) sip(UsableItemType::Ether, _player.EtherLastTimeUsed());
}

bool Bot::PickUpLoot() {
  const Loot* bag = Nearest<Loot>([&](const Loot& loot) {
    return !_searchedBags.contains(loot.lootId) && Distance(loot.Position(), _player.Position()) < kSight;
  });
  if (!bag) return false;
  if (Distance(bag->Position(), _player.Position()) > BaseConstants::PickUpRange) {
    StepTowards(bag->Position());
    return true;
  }
  const uint64_t coins = _player.Coins();
  // A copy of the inventory as it was, because the wait below compares it with the live one.
  const auto carried = ToListCustom(_player.Inventory());
  // Noted before picking up, so a bag from which something is left behind is not visited over and
  // over.
  _searchedBags.insert(bag->lootId);
  _player.CmdPickUpAll(bag->lootId);
  Await("looting", [&] { return _player.Coins() != coins || !std::ranges::equal(_player.Inventory(), carried); });
  ++_deeds.bagsLooted;
  return true;
}

void Bot::Improve() {
  // Counts down locally, as the answers have not come yet. Five points take the indices 0, 4, 3,
  // 2, 1, so a Sword build gets three Strength, one Agility and one Vitality.
  for (int left = _player.Points(); left > 0; --left) _player.CmdAddStat(_build.points[left % _build.points.size()]);
  Await("spending points", [&] { return _player.Points() == 0; });

  const auto mayLearn = [&] {
    const GameSkill* skill = _player.Skills().Find(_build.skill.Id);
    return _player.Professions().At(_build.weapon.Id).points > 0 &&
           (!skill || skill->level < BaseConstants::SkillMaxLevel);
  };
  Repeat("learning", kAnswerTime, std::not_fn(mayLearn),
         [&] { _player.CmdLevelUpSkill(_build.skill.Id, 1, _build.weapon.Id); });

  // The search starts again after each change, because dressing rearranges the inventory. It comes
  // to an end since each piece must be worth strictly more than the one it replaces.
  while (const auto index = FindCarried([&](const GameItem& item) { return IsUpgrade(item); })) {
    // Copied because the slot may hold something else once the item is worn.
    const GameItem item = _player.Inventory()[*index];
    _player.CmdEquipItem(*index);
    Await("dressing", [&] { return _player.Worn(GetEquipmentType(item)->Id) == item; });
  }
  if (_player.ActiveSetOfSkills().At(0) == _build.skill.Id) return;
  _player.CmdAssignSkill(_build.skill.Id, 0, EquipmentSet::One);
  Await("filling the skill bar", [&] { return _player.ActiveSetOfSkills().At(0) == _build.skill.Id; });
}

bool Bot::IsUpgrade(const GameItem& item) const {
  const auto slot = GetEquipmentType(item);
  if (!slot || !_player.CanEquip(item) || (item.IsWeapon() && item.WeaponType() != _build.weapon)) return false;
  // A shield would compete with the second hand that the present weapon needs.
  if (item.ArmorType() == ArmorType::Shield && _player.ActiveWeapon().TwoHand()) return false;
  return Worth(item) > Worth(_player.Worn(slot->Id));
}

void Bot::Shop() {
  // Whatever is better must be put on first, since everything wearable that is still carried is
  // sold below.
  Improve();
  Visit(NameOf(NpcType::PotionSeller));
  while (const auto index = FindCarried([](const GameItem& item) { return GetEquipmentType(item).has_value(); })) {
    const uint64_t coins = _player.Coins();
    _player.CmdSellItemToMerchant(*index, 1);
    Await("selling", [&] { return _player.Coins() > coins; });
    ++_deeds.sales;
  }
  const auto isPotion = [](const GameItem& item) { return item.UsableItemType() == UsableItemType::Potion; };
  while (CountCarried(UsableItemType::Potion) < kPotionStock && Buy(NpcType::PotionSeller, isPotion)) continue;

  // Each piece bought is put on before the next is chosen. Otherwise IsUpgrade would go on
  // comparing with the old one and the same piece could be bought again.
  Visit(NameOf(_build.outfitter));
  while (Buy(_build.outfitter, [&](const GameItem& item) { return item.IsSetPiece() && IsUpgrade(item); })) Improve();
}

// Takes the first offer in the merchant's list that is wanted and affordable, not the best one. It
// returns false without sending anything if there is none, which ends the loops in Shop.
bool Bot::Buy(NpcType merchant, const ItemTest& wants) {
  const uint64_t coins = _player.Coins();
  const auto& goods = MerchantPricesProvider::GetMerchantItems(merchant);
  const auto choice = std::ranges::find_if(goods, [&](const MerchantItem& offer) {
    return std::cmp_less_equal(offer.price, coins) && wants(GameItemMapper::Map(offer));
  });
  if (choice == goods.end()) return false;
  // The merchant is sent the position in the list, so the choice has to come from that same,
  // unsorted list.
  _player.CmdBuyMerchantItem(static_cast<int32_t>(choice - goods.begin()), 1, merchant);
  Await("buying", [&] { return _player.Coins() == coins - choice->price; });
  ++_deeds.purchases;
  return true;
}

// What it wears might ask too much of it once enchanted. The cheapest shield costs less than a hunt's reward.
void Bot::EnchantNewShield() {
  const auto isShield = [](const GameItem& item) { return item.ArmorType() == ArmorType::Shield; };
  Visit(NameOf(NpcType::CloseBattleMerchant));
  if (!Buy(NpcType::CloseBattleMerchant, isShield)) throw std::runtime_error("Too poor to buy a shield");
  Visit(NameOf(NpcType::Enchanter));

  const uint8_t index = FindCarried(isShield).value();
  // The expected result is worked out beforehand, and the wait ends when an equal item turns up
  // anywhere in the inventory.
  const GameItem enchanted = _player.Inventory()[index].LevelUp();
  _player.CmdEnchanceItemWithDivine(index);
  Await("enchanting", [&] { return Contains(_player.Inventory(), enchanted); });
  Improve();
}

// Gives the position of the first match, or nothing. The position must fit into a uint8_t, the
// type the commands are given.
std::optional<uint8_t> Bot::FindCarried(const ItemTest& matches) const {
  const auto& items = _player.Inventory();
  const auto found = std::ranges::find_if(items, matches);
  return found == items.end() ? std::nullopt : std::optional<uint8_t>(found - items.begin());
}

// Adds up the amounts in the stacks, so one stack of 20 counts as 20.
int Bot::CountCarried(UsableItemType kind) const {
  return Sum(_player.Inventory(),
             [&](const GameItem& item) { return item.UsableItemType() == kind ? item.amount : 0; });
}

}  // namespace morvane
