/*
 * Moves a player through the main quest one step at a time. A step is accepted, becomes done
 * through talk, kills, an enchantment or a blessing, and is then completed for its reward, which
 * advances the progress and clears the flags and counters. That state lives on the player and is
 * written through PlayerWrites, so the component keeps none of its own.
 */
#include "server/events/player_main_quest.h"

#include "server/loot/drop_game_item_data.h"
#include "shared/items/inventory.h"
#include "shared/items/quest_data.h"
#include "shared/model/character_main_quest.h"
#include "shared/monsters/monster.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest::Ids;

// An empty second name marks a hunt for one kind of monster.
struct Hunt {
  uint8_t step;
  std::string_view firstMonster, secondMonster, completionText;
};

// clang-format off
constexpr Hunt kHunts[] = {
  {Step::BeachTutorial,           "Crab",     "Octopus", "Kill crabs and octopus quest completed"},
  {Step::KillScorpionsAndSpiders, "Scorpion", "Spider",  "Kill scorpions and spiders quest completed"},
  {Step::KillSnakes,              "Snake",    "",        "Kill snakes quest completed"},
  {Step::KillBoars,               "Boar",     "",        "Kill boars quest completed"},
  {Step::KillEagles,              "Eagle",    "",        "Kill eagles quest completed"},
};
// clang-format on

constexpr uint8_t kTalkSteps[] = {Step::GoToTownToGovernor,       Step::TalkToEnchanter,
                                  Step::TalkToDevilArenaGuardian, Step::TalkToChaosCastleGuardian,
                                  Step::TalkToMarketplace,        Step::TalkToResetManager};

constexpr double kBlessingSeconds = 3600;
constexpr Vec2 kPowerUpShift{-0.051f, -0.057f}, kProtectShift{-0.051f, -0.3f};

// A full counter stays at its target without a message, so further kills of one kind are silent
// while the other is still being hunted.
void CountKill(Player& player, Synced<uint8_t>& counter, std::string_view label, int target) {
  if (counter >= target) return;
  counter += 1;
  player.TargetRpcShowGameMessage(fmt::format("{}: {}/{}", label, counter.Get(), target));
}

}  // namespace

PlayerMainQuest::PlayerMainQuest(Player& player) : PlayerComponent(player) {
  player.CmdAcceptMainQuest.Serve(*this, &PlayerMainQuest::CmdAcceptMainQuest);
  player.CmdCompleteMainQuest.Serve(*this, &PlayerMainQuest::CmdCompleteMainQuest);
  player.CmdReceivePhantomGuardianBuff.Serve(*this, &PlayerMainQuest::CmdReceivePhantomGuardianBuff);
  player.MonsterDefeated.Connect(*this, &PlayerMainQuest::ServerMonsterDead);
}

void PlayerMainQuest::CmdAcceptMainQuest() {
  if (_player.MainQuestIsDone()) return;
  PlayerWrites::MainQuestAccepted(_player) = true;
  if (_player.MainQuestProgress() == Step::None) PlayerWrites::MainQuestProgress(_player) = Step::BeachTutorial;
  // For these steps the talk is the whole task, so accepting also makes them done.
  if (std::ranges::count(kTalkSteps, _player.MainQuestProgress()) > 0) PlayerWrites::MainQuestDone(_player) = true;
  if (_player.MainQuestProgress() == Step::EnchantItem) GiveQuestOrb();
}

// Asking again replaces an orb that was lost or did not fit, but is no source of more.
void PlayerMainQuest::GiveQuestOrb() {
  const GameItem& orb = DropGameItemData::Instance().questDivine.gameItem;
  const auto isOrb = [&](const GameItem& item) { return item.scriptedItemId == orb.scriptedItemId; };
  if (ContainsExt(_player.Inventory(), isOrb)) return;
  // The step stays accepted when the orb does not fit; the player can make room and accept again.
  if (!CanAddItem(_player.Inventory(), orb)) return _player.TargetRpcShowErrorMessage(kNoSpaceInInventory);
  _player.ServerAddItem(orb);
}

void PlayerMainQuest::CmdCompleteMainQuest() {
  if (!_player.MainQuestIsDone()) return;
  const QuestReward& reward = QuestData::Instance().GetMainQuestReward(_player.MainQuestProgress());
  if (reward.Items) {
    // Room for the whole set is checked before anything is given. On failure the step stays done
    // and unpaid, so the player can return for the reward.
    if (!CanAddItems(_player.Inventory(), *reward.Items)) return _player.TargetRpcShowErrorMessage(kNoSpaceInInventory);
    for (const GameItem& item : *reward.Items) _player.ServerAddItem(item);
  }
  _player.ServerAddExperience(reward.Xp);
  _player.ServerAddCoins(reward.Coins);

  PlayerWrites::MainQuestAccepted(_player) = false;
  PlayerWrites::MainQuestDone(_player) = false;
  // Adding one relies on the step ids being consecutive in quest order. The two counters below
  // serve one hunt after another, so kills left in them would count towards the next.
  PlayerWrites::MainQuestProgress(_player) += 1;
  PlayerWrites::MainQuestFirstProgress(_player) = 0;
  PlayerWrites::MainQuestSecondProgress(_player) = 0;
}

void PlayerMainQuest::ServerMonsterDead(GameEntity& entity) {
  const auto* monster = dynamic_cast<const Monster*>(&entity);
  const auto* hunt = std::ranges::find(kHunts, _player.MainQuestProgress(), &Hunt::step);
  // The search yields the end of the table when the current step is no hunt. A finished hunt stops
  // here too, so its completion message is shown once.
  if (!monster || hunt == std::end(kHunts) || _player.MainQuestIsDone()) return;

  const QuestTargets targets = CharacterMainQuest::FromId(hunt->step).GetProgress();
  if (monster->NpcName() == hunt->firstMonster) {
    CountKill(_player, PlayerWrites::MainQuestFirstProgress(_player), targets.firstName, targets.firstCount);
  } else if (monster->NpcName() == hunt->secondMonster) {
    CountKill(_player, PlayerWrites::MainQuestSecondProgress(_player), targets.secondName, targets.secondCount);
  } else if (hunt->secondMonster.empty()) {
    return;
  }

  // Both counts must be full: with targets of 10 and 5, the tenth kill of the first kind finishes
  // nothing while the second counter stands at 4.
  if (_player.MainQuestFirstProgress() < targets.firstCount) return;
  if (_player.MainQuestSecondProgress() < targets.secondCount) return;
  PlayerWrites::MainQuestDone(_player) = true;
  _player.TargetRpcShowGameMessage(std::string(hunt->completionText));
}

void PlayerMainQuest::ServerEnchantedWithDivine() {
  // An enchantment made before the step was accepted does not count.
  if (_player.MainQuestProgress() == Step::EnchantItem && _player.MainQuestIsAccepted())
    PlayerWrites::MainQuestDone(_player) = true;
}

void PlayerMainQuest::CmdReceivePhantomGuardianBuff() {
  const bool atGuardian = IsNear(NpcType::PhantomGuardian1) || IsNear(NpcType::PhantomGuardian2);
  if (atGuardian && _player.Level() <= kHighestBlessedLevel) Bless();
  // Not tied to the blessing itself: a player above kHighestBlessedLevel gets no buffs but can
  // still finish the step.
  if (_player.MainQuestProgress() == Step::TakeBuff && _player.MainQuestIsAccepted())
    PlayerWrites::MainQuestDone(_player) = true;
}

void PlayerMainQuest::Bless() {
  const double now = _player.NetworkTime();
  // Whole-number division: at level 50 the values are 16 + 45 = 61 for damage and 10 + 50 = 60 for
  // defense.
  const int32_t damage = _player.Level() / 3 + 45, defense = _player.Level() / 5 + 50;
  _player.AddBuff({BuffType::GuardianPowerUp, now, kBlessingSeconds, damage, 0, true});
  _player.AddBuff({BuffType::GuardianProtect, now, kBlessingSeconds, defense, 0, true});
  _player.RpcPlaySkillAnimation(Vec3(_player.TargetPoint() + kPowerUpShift, 0), 0, "PowerUpAnimation");
  _player.RpcPlaySkillAnimation(Vec3(_player.TargetPoint() + kProtectShift, 0), 0, "ProtectAnimation");
}

}  // namespace morvane
