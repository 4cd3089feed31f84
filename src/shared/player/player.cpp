/*
 * Joins a player to its world, runs its server frame and decides whom it may attack. On waking it
 * wires synchronised state to handlers: an equipment change recomputes the item modifiers, and
 * that, buffs and passive skills raise _statisticsVersion, which tells the server's clamp of hit
 * points and mana that its maxima are stale. Clients also relay arriving changes as signals.
 */
#include "shared/player/player.h"

#include "platform/net/network_client.h"
#include "platform/physics/physics.h"
#include "shared/items/equipment.h"
#include "shared/model/zaver_scene_map_controller.h"

namespace morvane {
namespace {

constexpr Rect kZaverSafeZone{52, -79, 52, 28};

}  // namespace

Player::Player() = default;
Player::~Player() = default;

PlayerRegistry& Player::OnlinePlayers() { return OnlinePlayers(World::Current()); }
PlayerRegistry& Player::OnlinePlayers(World& world) { return world.Shared<PlayerRegistry>(); }
Player* Player::LocalPlayer() { return LocalPlayer(World::Current()); }

Player* Player::LocalPlayer(World& world) {
  // The role is checked before Client() is touched. The cast gives null when the client has no
  // local player yet.
  return world.IsClient() ? dynamic_cast<Player*>(world.Client().LocalPlayer()) : nullptr;
}

void Player::OnAwake() {
  Attach<Collider>(*this, Layer::Player, Shape::Circle(BodyRadius()));
  _equipment.Callback.Connect(*this, &Player::SetItemModifiers);
  BuffsChanged().Connect(*this, [this] { ++_statisticsVersion; });
  _activePassiveSkills.Callback.Connect(*this, [this] { ++_statisticsVersion; });
  if (IsClient()) RelayChanges();
}

void Player::OnStartClient() {
  OnlinePlayers(GetWorld()).TryAdd(*this);
  SetItemModifiers();
}

// On the server, leaving the registry is the last step of leaving the world.
void Player::OnDestroy() {
  if (IsClient()) OnlinePlayers(GetWorld()).Remove(*this);
}

void Player::SetItemModifiers() {
  // The raised version makes the next clamp recompute the maxima from these modifiers.
  _modifiers = ItemModifiers::Of(*this);
  ++_statisticsVersion;
}

void Player::RelayChanges() {
  _hp.Changed.Connect(*this, [this] { HpChangedEvent.Emit(); });
  _mana.Changed.Connect(*this, [this] { ManaChangedEvent.Emit(); });
  _outlawLevel.Changed.Connect(*this, [this] { OutlawLevelCallback.Emit(); });
  GuildChanged().Connect(*this, [this] { GuildUpdateCallback.Emit(Guild()); });
  for (const Stat stat : EnumValues<Stat>()) Attribute(stat).Changed.Connect(*this, &Player::ClientStatsChanged);
  // Checked once, while the player wakes, so the connections below are made only if it is already
  // known as the local player by then.
  if (!IsLocalPlayer()) return;
  _activeSetNumber.Changed.Connect(*this, [this] { EquipmentSetChangedCallback.Emit(); });
  _coins.Changed.Connect(*this, [this] { CoinsChangedCallback.Emit(Coins()); });
  _storageCoins.Changed.Connect(*this, [this] { StorageCoinsChangedCallback.Emit(StorageCoins()); });
  PartyChanged().Connect(*this, [this] { PartyUpdateCallback.Emit(Party()); });
}

// The modifiers come first, so that a window which redraws on the event shows the new totals.
void Player::ClientStatsChanged() {
  SetItemModifiers();
  StatsChangedCallback.Emit();
}

ConnectionId Player::PeerConnection() const {
  if (!IsTrading()) return kNoConnection;
  const Player* partner = OnlinePlayers(GetWorld()).Find(TradeRequestFrom());
  // Both sides must name each other: if A names B while B names C, A gets no connection.
  const bool trades = partner && partner->IsTrading() && partner->TradeRequestFrom() == Nickname();
  return trades ? partner->OwnerConnection() : kNoConnection;
}

bool Player::CanAttackTarget(const GameEntity* target) const {
  if (!target || !target->CanBeAttacked()) return false;
  const Player* other = AsPlayer(target);
  // Anything that is not a player needs no further grounds; the rules below are between players.
  if (!other) return true;
  if (other == this || _region.IsEvent()) return false;
  if (kZaverSafeZone.Contains(Position()) || kZaverSafeZone.Contains(other->Position())) return false;
  // Comes before the grounds for attack, so party and guild members are spared even with PvP on or
  // as declared outlaws.
  if (Party().Contains(other->Nickname()) || Guild().Contains(other->Nickname())) return false;
  // One ground is enough. With PvP off, an unlisted target of outlaw level 1 is refused and one of
  // level 2 is accepted.
  return Outlaws().Contains(other->GetNetId()) || IsPvpOn() || other->OutlawLevel() >= kDeclaredOutlawLevel;
}

bool Player::CanEquip(const GameItem& item) const {
  return CanBeEquiped(item, {.level = Level(),
                             .strength = Strength(),
                             .agility = Agility(),
                             .intelligence = Intelligence(),
                             .wisdom = Wisdom()});
}

float Player::WeaponRange() const { return GetWeaponRange(ActiveWeapon()); }

Vec2 Player::SpawnPosition() const {
  const auto* town = ZaverSceneMapController::Singleton(GetWorld());
  if (!town) throw std::logic_error("The town is not loaded");
  return town->RespawnPoint();
}

void Player::ServerUpdate() {
  if (Status() == Status::ForceMove && !IsForceMoving()) _status = Status::IDLE;
  const double now = NetworkTime();
  for (ServerStep& joined : _serverSteps) {
    // A step sleeps through the time it returned: after 12.5, a frame at 12.5 is skipped and one
    // at 12.6 runs it. Returning 0 asks for the next frame.
    if (now <= joined.idleUntil || (joined.wanted && !joined.wanted(*this))) continue;
    // A step must not call JoinServerUpdate from here, since growing the vector would invalidate
    // this loop.
    Guard([&joined] { joined.idleUntil = joined.step->ServerUpdate(); });
  }
  ServerUpdateHpAndManPool();
}

void Player::SetForceMove() { _status = Status::ForceMove; }

void Player::SetForceMoveEnd() {
  // Another status, such as DEAD, was set during the move and must survive its end.
  if (Status() == Status::ForceMove) _status = Status::IDLE;
  // Walls do not stop a forced move, so it may have ended in one.
  SetPosition(GetWorld().GetPhysics().PushOut(Position(), BodyRadius()));
}

}  // namespace morvane
