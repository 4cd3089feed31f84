/*
 * Carries a press of a skill slot from the button to a command for the server.
 * ClientPlayer::UseSkill checks that the slot holds a known skill that is ready and that its mana
 * is there or can be drunk, then SkillPress picks the handling by the skill's kind. Each kind uses
 * the current selection if it fits, and most search for a new one if it does not. PlayerTargeting
 * owns that selection, so a target found by one press is there for the next.
 */
#include "client/world/skill_use.h"

#include "client/world/client_player.h"
#include "client/world/draughts.h"
#include "client/world/player_targeting.h"
#include "shared/player/player.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skill_kinds.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

constexpr float kSearchRange = BaseConstants::TargettingRange;

// One press of a skill's button, once the skill is known to be ready and paid for.
class SkillPress {
 public:
  SkillPress(Player& player, const SkillModel& skill)
      : _player(player), _targeting(player.Get<PlayerTargeting>()), _skill(skill), _id(skill.CharacterSkillType().Id) {}

  // False for a kind that is not used from the bar.
  bool Dispatch() {
    // The kinds are tried in this order and the first match wins, which matters for a skill that
    // answers to more than one.
    if (const auto* buff = _skill.As<BuffSkillModel>()) {
      UseBuffSkill(*buff);
    } else if (_skill.As<HealSkillModel>()) {
      UseHealingSkilll();
    } else if (_skill.As<DamageSkillModel>()) {
      UseDamageSkill();
    } else if (_skill.As<ReviveSkillModel>()) {
      UseReviveSkill();
    } else if (_skill.As<PlayerTargetSkillModel>()) {
      UsePlayerTargetSkill();
    } else {
      return false;
    }
    return true;
  }

 private:
  const GameEntity* Selection() const { return _targeting.ClientSelectedTarget(); }
  // Whatever is not a monster counts as friendly here, alive or dead.
  bool HasFriendlySelection() const { return Selection() && !Selection()->IsMonster(); }
  bool InRange(const GameEntity& target) const {
    return Distance(_player.Position(), target.Position()) <= KnownSkillRange(&_player, _id);
  }

  // Sends `use` within the skill's range, and beyond it a chase that carries the skill's id along.
  // Out of range with the line blocked, the press has no effect.
  void UseOrChase(const GameEntity& target, const RemoteCall<uint8_t, NetId>& use) {
    if (InRange(target)) {
      use(_id, target.GetNetId());
    } else if (_player.IsLineClear(target.Position())) {
      _player.CmdChaseTargetWithSkill(target.GetNetId(), _id);
    }
  }

  void Aid() {
    // The callers get here without a selection only for a skill that requires no target.
    if (!Selection()) return _player.CmdUserNonTargetSkill(_id);
    UseOrChase(*Selection(), _player.CmdUseSkillOnPlayer);
  }

  void UseBuffSkill(const BuffSkillModel& buff) {
    // A buff for oneself ignores the selection and leaves it untouched.
    if (buff.SelfBuff()) return _player.CmdUseSkillOnPlayer(_id, _player.GetNetId());
    if (!_skill.RequiredTarget() || HasFriendlySelection()) return Aid();
    // This only selects someone; the buff itself goes out on a later press.
    _targeting.TargetNearestPlayerForBuff(kSearchRange, buff.BuffType());
  }

  void UseHealingSkilll() {
    if (!_skill.RequiredTarget() || HasFriendlySelection()) return Aid();
    _targeting.TargetNearestPlayerForHealing(kSearchRange);
  }

  void UseDamageSkill() {
    // The selection is read again below because this search may change it. One press can therefore
    // both pick a monster and use the skill on it, unlike the buff and healing kinds.
    if (_skill.RequiredTarget() && !_targeting.AttackableTarget()) _targeting.TargetNearestNpc(kSearchRange);
    if (const GameEntity* target = _targeting.AttackableTarget())
      return UseOrChase(*target, _player.CmdUseSkillOnTarget);
    if (!_skill.RequiredTarget()) _player.CmdUserNonTargetSkill(_id);
  }

  void UseReviveSkill() {
    // This range only decides whether to keep the selection or look for a dead player; Aid then
    // applies the skill's own range.
    if (HasFriendlySelection() && Distance(_player.Position(), Selection()->TargetPoint()) <= kSearchRange)
      return Aid();
    _targeting.TargetNearestDeadNpc(kSearchRange);
  }

  void UsePlayerTargetSkill() {
    const bool free = !_skill.RequiredTarget() && !Selection();
    // InRange is tested before Aid, so this kind never leads to a chase, and it searches for
    // nobody either.
    if (free || (HasFriendlySelection() && InRange(*Selection()))) Aid();
  }

  Player& _player;
  PlayerTargeting& _targeting;
  const SkillModel& _skill;
  uint8_t _id;
};

}  // namespace

float KnownSkillRange(const Player* player, uint8_t skillId) {
  const GameSkill* known = player ? player->Skills().Find(skillId) : nullptr;
  return SkillsData::Instance().Get(skillId).GetRange(known ? known->level : 1);
}

void ClientPlayer::UseSkill(uint8_t slot) {
  if (!_player.CanUseSkill()) return;
  ClientTryStopLogoutCounting();
  const uint8_t* id = _player.ActiveSetOfSkills().Find(slot);
  // An id of 0 stands for an empty slot. Find may also return nothing for a skill the player does
  // not have, and both cases end the press quietly.
  const GameSkill* known = id && *id != 0 ? _player.Skills().Find(*id) : nullptr;
  if (!known || _player.NetworkTime() < known->nextUse) return;

  const SkillModel& skill = SkillsData::Instance().Get(*id);
  // With 20 mana and a cost of 30, the command for the draught goes out first and the skill
  // follows in the same press. Without a draught the press ends here.
  if (_player.Mana() < skill.ManaCost(known->level, _player)) {
    const Draught ether = EtherAtHand(*this);
    if (ether.amount == 0) return;
    // The server takes commands in order, so the mana is there when the skill's own arrives.
    _player.CmdUseUsableItem(ether.type.Id);
  }
  if (!SkillPress(_player, skill).Dispatch())
    Log::Error("Slot {} holds the skill {}, which does nothing when pressed", slot, *id);
}

}  // namespace morvane
