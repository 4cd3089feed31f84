/*
 * Keeps the local player's selected entity behind a handle and chooses the attack command or a new
 * selection from it. Every read goes through ClientSelectedTarget, which leaves out inactive
 * entities, and AttackableTarget adds the tests of range and permission. The searches gather
 * candidates, filter them and take the one with the least measure, then pass it to SetTarget. They
 * send no command: using something on the find is left to the caller.
 */
#include "client/world/player_targeting.h"

#include "client/world/client_player.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// The first of those with the lowest measure, or none.
template <class T, class Measure>
T* Least(const std::vector<T*>& candidates, const Measure& measure) {
  // std::ranges::min must not be given an empty range, hence the test first.
  return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, measure);
}

// Copies the player's position when called, so one search measures every candidate from the same
// point.
auto DistanceFrom(const Player& player) {
  return [from = player.Position()](const GameEntity* other) { return Distance(from, other->Position()); };
}

}  // namespace

PlayerTargeting::PlayerTargeting(Player& player) : Component(player), _player(player) {}

void PlayerTargeting::Awake() { _player.RpcDead.Serve(*this, &PlayerTargeting::RemoveSelectedTarget); }

GameEntity* PlayerTargeting::ClientSelectedTarget() const {
  GameEntity* target = _clientSelectedTarget.Get();
  // An inactive target is reported as none but not forgotten: the handle stays, and it counts as
  // selected again if it becomes active.
  return target && target->IsActive() ? target : nullptr;
}

void PlayerTargeting::Select(GameEntity& entity) {
  _clientSelectedTarget = entity;
  _markerOn = true;
}

// For a member of the party, listeners also get the place in the member list, counted from zero:
// the second member gives 1. TargetSelectedCallBack is left to the callers.
void PlayerTargeting::SetTarget(GameEntity& entity) {
  Select(entity);
  if (!entity.IsPlayer() || !_player.Party().Contains(entity.Nickname())) return;
  const auto& members = *_player.Party().members;
  _player.PartyMemberSelectedEvent.Emit(std::ranges::find(members, entity.Nickname()) - members.begin());
}

void PlayerTargeting::ClientSelectPlayer(std::string_view nickName) {
  Player* chosen = Player::OnlinePlayers(GetWorld()).Find(nickName);
  if (!chosen) return;
  Select(*chosen);
  _player.TargetSelectedCallBack.Emit();
}

void PlayerTargeting::RemoveSelectedTarget() {
  _clientSelectedTarget = nullptr;
  _player.UnselectEntityEvent.Emit();
}

GameEntity* PlayerTargeting::AttackableTarget() const {
  GameEntity* target = ClientSelectedTarget();
  // Measured to the target point, while Attack compares the weapon's range with the entity's
  // position.
  const bool near = target && Distance(_player.Position(), target->TargetPoint()) <= BaseConstants::TargettingRange;
  return near && _player.CanAttackTarget(target) ? target : nullptr;
}

// A press with no attackable target only selects a monster, so it takes another press to strike.
// With a target beyond the weapon's range it chases if the line is clear, and otherwise sends
// nothing.
void PlayerTargeting::Attack() {
  if (_player.Casting()) return;
  _player.Get<ClientPlayer>().ClientTryStopLogoutCounting();
  const GameEntity* target = AttackableTarget();
  if (!target) {
    TargetNearestNpc(BaseConstants::TargettingRange);
  } else if (Distance(_player.Position(), target->Position()) <= _player.WeaponRange()) {
    _player.CmdAttackEntity(target->GetNetId());
  } else if (_player.IsLineClear(target->Position())) {
    _player.CmdChaseTarget(target->GetNetId());
  }
}

void PlayerTargeting::AutoAttack() {
  _player.Get<ClientPlayer>().ClientTryStopLogoutCounting();
  _player.CmdAutoAttack();
}

void PlayerTargeting::TargetNearestNpc(float range) {
  constexpr float kSearchMargin = 0.5f;
  const auto distance = DistanceFrom(_player);
  std::vector<GameEntity*> inSight;
  for (SceneObject* object :
       GetWorld().GetPhysics().OverlapCircleByTag(_player.Position(), range + kSearchMargin, TagConstants::EnemyNpc)) {
    // The query circle is half a unit wider than asked, and the distance between positions
    // decides. With a range of 5, a monster found at 5.3 is dropped, as is one behind an obstacle.
    auto* entity = dynamic_cast<GameEntity*>(object);
    if (entity && distance(entity) <= range && _player.IsLineClear(entity->Position())) inSight.push_back(entity);
  }
  GameEntity* nearest = Least(inSight, distance);
  if (!nearest) return;
  RemoveSelectedTarget();
  _player.TargetSelectedCallBack.Emit();
  SetTarget(*nearest);
}

std::vector<Player*> PlayerTargeting::CompanionsWithin(float range) const {
  const PlayerRegistry& online = Player::OnlinePlayers(GetWorld());
  std::vector<Player*> players = _player.InParty() ? online.PartyOf(_player) : online.All();
  std::erase_if(players, [&](const Player* other) { return DistanceFrom(_player)(other) > range; });
  return players;
}

void PlayerTargeting::TargetNearestPlayerForBuff(float range, BuffType buffType) {
  _markerOn = false;
  // Outside a party the player himself is the target, whether or not he already has the buff.
  if (!_player.InParty()) return SetTarget(_player);
  std::vector<Player*> members = CompanionsWithin(range);
  // Members who already carry this buff are left out before the nearest is taken, so repeated use
  // moves on through the party.
  std::erase_if(members, [buffType](const Player* member) { return member->Buffs().Contains(buffType); });
  if (Player* nearest = Least(members, DistanceFrom(_player))) SetTarget(*nearest);
}

void PlayerTargeting::TargetNearestPlayerForHealing(float range) {
  // Chooses by the lowest Hp, not by distance; among equals the first in the list wins.
  if (Player* weakest = Least(CompanionsWithin(range), &Player::Hp)) SetTarget(*weakest);
}

// The candidates are players, not monsters. Within a party the dead member with the least Hp is
// taken, otherwise the first dead player in the list.
void PlayerTargeting::TargetNearestDeadNpc(float range) {
  std::vector<Player*> dead = CompanionsWithin(range);
  std::erase_if(dead, [](const Player* other) { return !other->IsDead(); });
  if (dead.empty()) return;
  SetTarget(_player.InParty() ? *Least(dead, &Player::Hp) : *dead.front());
}

}  // namespace morvane
