// A character in the world: its statistics, its small rules, and the signals by which each role's components join it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shared/items/inventory.h"
#include "shared/model/character_map_region.h"
#include "shared/model/character_skill_type.h"
#include "shared/player/item_modifiers.h"
#include "shared/player/player_formula.h"
#include "shared/player/player_protocol.h"
#include "shared/player/player_registry.h"
#include "shared/player/player_step.h"

namespace morvane {

// Its synchronised members are PlayerState's, its commands and calls PlayerProtocol's.
class Player final : public PlayerProtocol {
 public:
  static constexpr char kTemplateName[] = "Player";
  // Documents hold coins as signed 64-bit numbers: no balance may pass this, or it could never be saved again.
  static constexpr uint64_t kMostStorableCoins = INT64_MAX;
  // Looted gold, purchases, trades and the storage keep a balance within this, one below what a document holds.
  static constexpr uint64_t kMaxCoins = kMostStorableCoins - 1;
  // From this level on anyone may attack an outlaw, and is not marked for it.
  static constexpr uint8_t kDeclaredOutlawLevel = 2;

  Player();
  ~Player() override;

  // Those without a world answer for the current one. The local player is none on the server.
  static PlayerRegistry& OnlinePlayers();
  static PlayerRegistry& OnlinePlayers(World& world);
  static Player* LocalPlayer();
  static Player* LocalPlayer(World& world);

  // What only the server knows.
  const std::string& Map() const { return _map; }
  const CharacterMapRegion& MapRegion() const { return _region; }
  // Whether the storage has changed since it was last stored.
  bool StorageRequiresSave() const { return _storageRequiredSave; }
  bool IsMovementSlowedDown() const { return _isMovementSlowDown; }
  // Divides the speed while the movement is slowed down; 0 for the usual division.
  float MovementSlowDownValue() const { return _movementSlowDownValue; }
  // The skill that a chase for a skill will use on arrival.
  uint8_t ChaseCharacterSkillType() const { return _chaseCharacterSkillType; }

  // Raised on the server: the entity's two ticks and its death.
  Signal<> ServerTicked, ServerRegenTicked, Died;
  // The entity's frame on the server runs these, in the order they joined, before the pools are clamped. `wanted`,
  // where given, says from the player's own members alone whether the step has something to do in this frame, so
  // that a step with nothing to do costs no visit to its component.
  void JoinServerUpdate(PlayerStep& step, bool (*wanted)(const Player&) = nullptr) {
    _serverSteps.push_back({&step, wanted});
  }
  // Raised on the server by the operations further down, for the components that carry them out.
  Signal<int64_t> ExperienceAwarded;
  Signal<GameEntity&> MonsterDefeated;
  Signal<> PassiveSkillsOutdated;
  // Raised on the server by a warp out of an event, for that event.
  Signal<CharacterMapRegion> LeftEventRegion;

  // Raised on clients by arriving state; the first four only for the local player.
  OwnedSignal<Player> EquipmentSetChangedCallback;
  OwnedSignal<Player, uint64_t> CoinsChangedCallback, StorageCoinsChangedCallback;
  OwnedSignal<Player, const morvane::Party&> PartyUpdateCallback;
  OwnedSignal<Player, const GameGuild&> GuildUpdateCallback;
  OwnedSignal<Player> OutlawLevelCallback, StatsChangedCallback, HpChangedEvent, ManaChangedEvent;
  // Raised on clients by the player's views and input.
  Signal<> PlayerLoaded, TargetSelectedCallBack, UnselectEntityEvent;
  Signal<int32_t> PartyMemberSelectedEvent;

  // Statistics. Both roles compute them on every read; only the item modifiers are kept.
  morvane::PlayerFormula PlayerFormula() const { return morvane::PlayerFormula(*this); }
  const ItemModifiers& Modifiers() const { return _modifiers; }
  void SetItemModifiers();
  int32_t MaxHp() const;
  int32_t MaxMana() const;
  int32_t MaxHealthPoints() const override { return MaxHp(); }
  float ProcHp() const;
  float ProcMana() const;
  float GetPhysicalDamage(bool isMinDamage) const;
  float DamageMin() const { return GetPhysicalDamage(true); }
  float DamageMax() const { return GetPhysicalDamage(false); }
  float NormalDamageMinimum() const override { return NormalDamage(true); }
  float NormalDamageMaximum() const override { return NormalDamage(false); }
  float CalculateSpellDamage(float spellDamage, bool isMinDamage) const;
  float BaseMagicDamage(float spellDamage, bool isMinDamage) const;
  float AttackSpeed() const;
  // Seconds between two normal attacks.
  float CountAttackCooldown() const;
  float AttackRate() const override;
  float PlayerVsPlayerAttackRate() const;
  float Defense() const override;
  float DefenceRate() const override;
  float PlaverVsPlayerDefenseRate() const;
  float CriticalRate() const override;
  float CriticalDamage() const override;
  float SkillPower() const;
  int64_t ExperienceToLevel() const;
  int64_t PreviousExperienceToLevel() const;
  float CooldownReduction() const { return _modifiers.cooldownReduction; }
  float ManaCostReduction() const { return _modifiers.manaCostReduction; }
  float BonusBuffDuration() const { return _modifiers.buffDuration; }
  float DecreaseIncomingDamageOptionModifier() const { return _modifiers.decreaseIncomingDamage; }
  float ReflectDamageOptionModifier() const { return _modifiers.reflectDamage; }
  int32_t CriticalRateOptionModifier() const { return _modifiers.criticalRate; }
  int32_t AdditionalSkillDamage() const { return _modifiers.skillDamage; }
  std::optional<float> TryGetPassiveSkill(CharacterSkillType skill) const;
  // 0 without the passive skill.
  float PassiveValue(CharacterSkillType skill) const { return TryGetPassiveSkill(skill).value_or(0); }

  // Rules of both roles.
  EntityKind Kind() const override { return EntityKind::Player; }
  bool IsDead() const override { return Status() == morvane::Status::DEAD || Hp() <= 0; }
  bool CanBeAttacked() const override { return !IsDead(); }
  bool CanAttackTarget(const GameEntity* target) const override;
  bool CanAttack() const { return CanInteract() && !Casting(); }
  bool CanUseSkill() const { return CanEquip(ActiveWeapon()) && CanAttack(); }
  // Whether the player meets the item's requirements.
  bool CanEquip(const GameItem& item) const;
  // The reach of the active weapon.
  float WeaponRange() const;

  // The rest is the server's.
  std::optional<uint8_t> ServerGetRegion() const override { return _region.Id; }
  // The partner's connection while a trade runs, since its window shows this side's offer.
  ConnectionId PeerConnection() const override;
  // The town's respawn point.
  Vec2 SpawnPosition() const;
  int32_t OutlawPoints() const { return _outlawPoints; }
  // Never below 0; the outlaw level follows.
  void SetOutlawPoints(int32_t points);

  // What the player is doing; the components that begin and end each activity say so.
  void ServerSetStatus(morvane::Status status);

  void ServerAddExperience(int64_t value);
  // For each player who was paid for the monster's death.
  void ServerMonsterDead(GameEntity& monster);

  void ServerUpdateActiveSkills();
  void ServerUpdatePassiveSkills();
  // Both of the above; ServerStatsChanged also recomputes the item modifiers.
  void ServerCheckSkills();
  void ServerStatsChanged();
  // Cuts hit points and mana down to their maxima.
  void ServerUpdateHpAndManPool();
  // Fills both to their maxima.
  void ServerRefillPools();
  // Each adds up to the maximum.
  void ServerRestoreHp(int32_t amount);
  void ServerRestoreMana(int32_t amount);

  // Looted gold: it earns the gold-rate bonus, and is dropped when it would pass the limit.
  void ServerAddGold(int32_t value);
  // The caller has checked the balance.
  void ServerAddCoins(uint64_t amount);
  void ServerRemoveCoins(uint64_t amount);
  // A pet whose life is spent leaves its slot.
  void ServerTakePetLife();

  // What goes into and out of the inventory. The caller has checked first: that there is room (CanAddItem,
  // InventoryHaveSlots) and that an index holds an entry.
  // Joins the first stack with room for it, or takes a slot.
  void ServerAddItem(const GameItem& item);
  // Takes a slot of its own, as it is.
  void ServerAddEntry(const GameItem& item);
  void ServerReplaceItem(int index, const GameItem& item);
  // The whole entry, whatever its amount. Throws for an index outside the inventory.
  GameItem ServerTakeEntry(int index);
  // `amount` pieces of the entry, or all of it when it holds no more.
  void ServerRemovePortion(int index, uint8_t amount);
  // The indexes are distinct, and in any order.
  void ServerRemoveEntries(std::vector<uint8_t> indexes);
  // The first `count` entries that match, whatever their amounts.
  void ServerRemoveEntries(const ItemPredicate& matches, int count);
  // One piece of the first entry that matches, which `taken` then is; false, with the empty item, when none does.
  bool ServerTakeItem(const ItemPredicate& matches, GameItem& taken);

  // What the slot holds; the empty item frees it. The caller has checked what may be worn there.
  void ServerWear(uint8_t slot, const GameItem& item);
  // What the slot held, which is then free. Throws for a slot that the equipment does not hold.
  GameItem ServerTakeOff(uint8_t slot);

  // What skills do to a player.
  // Slows the movement down for the duration, dividing the speed.
  void ServerSlowMovement(float divisor, float duration);
  // A normal attack waits its cooldown; a skill adds its casting time.
  void SetNextAttack(double additionalTime = 0);
  void SetSkillAnimationWaitingTo(double length);
  void ServerBlink(Vec2 location);
  // Never below 0.
  void ServerDecreaseMana(int32_t manaCost);
  void ServerRecoverMana(int32_t manaRecoverValue, float delay);
  void ServerDevourHp(int32_t value);
  void ServerRevive(int32_t hp, float delay);
  void ServerRemoveDebuff(DebuffType debuffType);
  // When a learnt skill may next be used; a skill that is not learnt stays so. For the server's skills.
  void ServerStartCooldown(uint8_t skillId, float nextUse);
  // At death every skill may be used again.
  void ServerClearCooldowns();

 private:
  void OnAwake() override;
  void OnStartClient() override;
  void OnDestroy() override;
  void RelayChanges();
  void ClientStatsChanged();

  void ServerUpdate() override;
  void ServerTick() override { ServerTicked.Emit(); }
  void ServerRegenTick() override { ServerRegenTicked.Emit(); }
  void ServerOnDeath() override { Died.Emit(); }
  int32_t AbsorbDamage(int32_t damage) override;
  void SetForceMove() override;
  void SetForceMoveEnd() override;

  float NormalDamage(bool isMinDamage) const;
  float CalculateAttackRate(float statsAttackRate) const;
  float CalculateDefenseRate(float statsDefenseRate) const;

  // What the clamp of each frame holds the pools to, with the values that it was computed from.
  struct PoolLimits {
    std::array<int32_t, 7> stats{};
    uint32_t version = 0;
    int32_t maxHp = 0, maxMana = 0;
  };

  struct ServerStep {
    PlayerStep* step;
    bool (*wanted)(const Player&);
    double idleUntil = 0;
  };

  std::vector<ServerStep> _serverSteps;
  ItemModifiers _modifiers;
  // Counts the changes of the items' modifiers, the buffs and the passive skills.
  uint32_t _statisticsVersion = 1;
  PoolLimits _poolLimits;
  int32_t _outlawPoints = 0;

  // The server's features write these through PlayerWrites; the tests' fixture puts the state where a case begins.
  friend struct PlayerWrites;
  friend struct TestState;
  // The loader's.
  std::string _map;
  // Travel's as the player warps, the session's as a fallen player wakes in town, and the loader's.
  CharacterMapRegion _region;
  // The storage marks it, the save batch clears it once the storage is stored.
  bool _storageRequiredSave = false;
  // ServerSlowMovement's.
  bool _isMovementSlowDown = false;
  float _movementSlowDownValue = 0;

  // The skills' chase.
  uint8_t _chaseCharacterSkillType = 0;
};

// The entity as a player, or none; the entity may be none too.
inline Player* AsPlayer(GameEntity* entity) {
  return entity && entity->IsPlayer() ? static_cast<Player*>(entity) : nullptr;
}

inline const Player* AsPlayer(const GameEntity* entity) {
  return entity && entity->IsPlayer() ? static_cast<const Player*>(entity) : nullptr;
}

}  // namespace morvane
