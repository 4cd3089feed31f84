/*
 * Turns the damage recorded in a monster's Damages into pay. DistributeXpAndQuests goes through
 * the living dealers and pays each alone or together with the party, while a set of nicknames
 * keeps party members from being paid twice. DropLoot picks the event, boss or ordinary way of
 * sharing and asks for each bag through the BagRequested signal. Both read the tally, so they have
 * to run before it is cleared.
 */
#include "shared/monsters/kill_rewards.h"

#include <set>

#include "platform/core/world.h"
#include "shared/model/collections.h"
#include "shared/model/constants.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"

namespace morvane::KillRewards {
namespace {

using Nicknames = std::set<std::string, std::less<>>;

constexpr int kBossBags = 5;
// Five times 20 percent is the whole monster, which matches the number of bags above.
constexpr float kPercentPerBossBag = 20;
// For each level that the attacker is above the monster, and for each below.
constexpr float kPercentLostPerLevel = 0.2f, kShareGainedPerLevel = 0.0121f;
// Reached when the attacker is 166 levels below the monster: 1 + 166 * 0.0121 is just over 3.
constexpr float kHighestLevelFactor = 3;
constexpr float kPaidShare = 0.7f, kWorstLuck = 0.9f, kBestLuck = 1.2f;

// By the number of members who share.
constexpr float kPartyBonus[] = {1, 1, 1.2f, 1.4f, 1.6f, 1.8f};

// clang-format off
constexpr struct { float x, y; } kBagOffsets[] = {
    {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0, 0},
    {0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1.5f, 0}, {0, 1.5f}, {-1.5f, 0}, {0, -1.5f},
};
// clang-format on

float GetPartyBonus(size_t members) { return members < std::size(kPartyBonus) ? kPartyBonus[members] : 1; }

// Bags beyond the 21 places in the table land on the monster's own spot.
Vec2 GetMoveDrop(int bag) {
  return bag < std::ssize(kBagOffsets) ? Vec2{kBagOffsets[bag].x, kBagOffsets[bag].y} : Vec2{0, 0};
}

// The result is not limited here; both experience payers cap it at 1.
float ShareOf(const Monster& monster, int64_t damage) {
  return static_cast<float>(damage) / static_cast<float>(monster.MaxHealthPoints());
}

struct Dealer {
  Player* player;
  int32_t damage;
};

// The players among them that are still in the world, in the order they first hit.
std::vector<Dealer> DamageDealers(const Monster& monster) {
  std::vector<Dealer> dealers;
  for (const auto& [id, damage] : monster.Damages) {
    if (auto* player = FindSpawned<Player>(monster.GetWorld(), id)) dealers.push_back({player, damage});
  }
  return dealers;
}

// For experience only. The loot goes by DamageDealers, so a dealer who has died since can still
// win a bag.
std::vector<Dealer> GetAliveDamageDealers(const Monster& monster) {
  return Where(DamageDealers(monster), [](const Dealer& dealer) { return !dealer.player->IsDead(); });
}

float Balanced(const Monster& monster, int attackerLevel) {
  return BalanceExperienceReward(monster.GetBaseXP(), monster.Level(), attackerLevel, monster.GetRandom());
}

void Pay(Player& player, Monster& monster, float experience) {
  player.ServerAddExperience(RoundToLong(experience > 0 ? experience : 1));
  player.ServerMonsterDead(monster);
}

void PayAlone(const Dealer& dealer, Monster& monster) {
  Player& player = *dealer.player;
  // Someone too far from the monster gets neither experience nor credit for the kill.
  if (Distance(player.Position(), monster.Position()) > BaseConstants::PartyShareRange) return;
  Pay(player, monster, Balanced(monster, player.Level()) * std::min(ShareOf(monster, dealer.damage), 1.0f));
}

// Members share by being near the dealer, whether or not they hit the monster or stand near it.
void PayParty(const Player& dealer, Monster& monster, Nicknames& handled) {
  std::vector<Player*> group;
  for (Player* member : Player::OnlinePlayers(monster.GetWorld()).PartyOf(dealer)) {
    if (member->IsDead()) continue;
    if (Distance(member->Position(), dealer.Position()) > BaseConstants::PartyShareRange) continue;
    // Only those who share now are marked. A member who is too far from this dealer stays open,
    // and can still be paid when another dealer's turn comes.
    if (handled.insert(member->Nickname()).second) group.push_back(member);
  }
  // Also keeps the divisions by group size and level sum below from dividing by zero.
  if (group.empty()) return;

  const int64_t damage =
      Sum(group, [&](Player* member) { return int64_t{monster.Damages.Of(member->GetNetId()).value_or(0)}; });
  const auto levelSum = static_cast<float>(Sum(group, &Player::Level));
  const int groupLevel = RoundFloorToInt(levelSum / static_cast<float>(group.size()));
  // Split by level. Levels 10 and 30 make a group level of 20; if Balanced gives 100 and they did
  // all the damage, the bonus of 1.2 makes 120, of which they get 30 and 90.
  const float experience =
      GetPartyBonus(group.size()) * Balanced(monster, groupLevel) * std::min(ShareOf(monster, damage), 1.0f);
  for (Player* member : group) Pay(*member, monster, experience * static_cast<float>(member->Level()) / levelSum);
}

// Lays the bags of one death side by side, and remembers whose party has had its turn.
class BagPlacer {
 public:
  explicit BagPlacer(Monster& monster) : _monster(monster) {}

  int Count() const { return _count; }
  bool IsRewarded(const Player& player) const {
    return Any(_rewarded, [&](const Player* earlier) { return earlier->Party().Contains(player.Nickname()); });
  }

  // A null owner means that the bag belongs to nobody. Counting up here gives each bag the next
  // place in the table.
  void Place(Player* owner) {
    _monster.GetWorld().Shared<MonsterServices>().BagRequested.Emit(owner, _monster, GetMoveDrop(_count++));
  }

  void Reward(Player& player, int bags) {
    for (int bag = 0; bag < bags; ++bag) Place(&player);
    // Remembered even with no bags, so a dealer whose share was too small still uses up the
    // party's turn.
    _rewarded.push_back(&player);
  }

 private:
  Monster& _monster;
  std::vector<const Player*> _rewarded;
  int _count = 0;
};

void DropEventLoot(Monster& monster) {
  BagPlacer bags(monster);
  for (const auto& [player, damage] : OrderByDescending(DamageDealers(monster), &Dealer::damage)) {
    if (bags.IsRewarded(*player)) continue;
    // Everyone after the top dealer needs luck: even all of the damage would win only on a draw of 0 or 1.
    if (bags.Count() == 0 || ShareOf(monster, damage) * 2 > static_cast<float>(monster.GetRandom().Range(0, 100))) {
      bags.Reward(*player, 1);
    }
  }
}

void DropBossLoot(Monster& monster) {
  BagPlacer bags(monster);
  // Each full 20 percent earns a bag: shares of 45 and 30 percent get two and one, and the two
  // left over go to nobody. Going from the top means that a party is judged by its strongest
  // member alone.
  for (const auto& [player, damage] : OrderByDescending(DamageDealers(monster), &Dealer::damage)) {
    if (bags.Count() == kBossBags) break;
    if (!bags.IsRewarded(*player))
      bags.Reward(*player, RoundFloorToInt(ShareOf(monster, damage) * 100 / kPercentPerBossBag));
  }
  while (bags.Count() < kBossBags) bags.Place(nullptr);
}

// When the top dealer has left, the loot goes to nobody rather than to the second.
Player* GetLootOwner(const Monster& monster) {
  Tally::Entry top{0, 0};
  for (const Tally::Entry& entry : monster.Damages) {
    // Strictly greater, so of two equal dealers the one who hit first keeps the loot.
    if (entry.value > top.value) top = entry;
  }
  return FindSpawned<Player>(monster.GetWorld(), top.id);
}

}  // namespace

// With a base of 1000, an attacker 10 levels above the monster has a factor of 0.98 and a value of
// 686, so the draw lies between about 617 and 823. Ten levels below, the factor is 1.121. The
// result is at least 1.
float BalanceExperienceReward(int64_t baseExperience, int monsterLevel, int attackerLevel, Random& random) {
  const auto lead = static_cast<float>(attackerLevel - monsterLevel);
  const float factor = lead > 0 ? (100 - lead * kPercentLostPerLevel) / 100 : 1 - lead * kShareGainedPerLevel;
  const float value = std::min(factor, kHighestLevelFactor) * static_cast<float>(baseExperience) * kPaidShare;
  return std::max(random.Range(value * kWorstLuck, value * kBestLuck), 1.0f);
}

void DistributeXpAndQuests(Monster& monster) {
  Nicknames handled;
  for (const Dealer& dealer : GetAliveDamageDealers(monster)) {
    if (handled.contains(dealer.player->Nickname())) continue;
    dealer.player->IsInParty() ? PayParty(*dealer.player, monster, handled) : PayAlone(dealer, monster);
  }
}

void DropLoot(Monster& monster) {
  // Asked first, so a boss that is also an event monster drops event loot.
  if (monster.IsEventMonster()) return DropEventLoot(monster);
  if (monster.IsBoss()) return DropBossLoot(monster);
  monster.GetWorld().Shared<MonsterServices>().BagRequested.Emit(GetLootOwner(monster), monster, Vec2{0, 0});
}

}  // namespace morvane::KillRewards
