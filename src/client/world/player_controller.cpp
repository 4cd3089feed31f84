/*
 * Connects the player's remote calls to sounds, effects and speech, and draws what surrounds the
 * body: minimap mark, target ring, barriers and name plate. Awake registers the handlers; those
 * for attacks and chat change state that is drawn later, the lunge in PaperDoll and the lines in
 * _localMessages. Draw reads the player afresh each time and finishes with DrawPlate, which shows
 * the recent lines as a bubble.
 */
#include "client/world/player_controller.h"

#include "client/world/client_player.h"
#include "client/world/effects.h"
#include "client/world/entity_effects.h"
#include "client/world/name_plate.h"
#include "client/world/paper_doll.h"
#include "shared/model/custom_color.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr float kHeight = 1.36f;
constexpr float kBodyWidth = 0.7f;
constexpr size_t kSpeechLines = 4;
constexpr double kSpeechSeconds = 10;

// By outlaw level.
constexpr Color kNameColors[] = {
    Color::FromBytes(131, 255, 255), CustomColor::Orange, {1, 0, 0}, Color::FromBytes(139, 0, 0)};
constexpr Color kAttackerColor = Color::FromBytes(255, 203, 204);
// By guild rank.
constexpr Color kRankTints[] = {{1, 1, 1}, {1, 0, 0}, {1, 0, 1}, Color::FromBytes(0, 218, 255), CustomColor::Gold};

struct GuildIconInfo {
  std::string sprite;
  Color tint;
};

// A player whose rank is not found in the guild is shown as a Member. The remainder keeps the tint
// index inside the table, so a rank numbered 5 would take the first tint again.
GuildIconInfo GetGuildIconInfo(const Player& player) {
  const GameGuildRank rank = player.Guild().GetRank(player.Nickname()).value_or(GameGuildRank::Member);
  return {"GuildIcons/" + std::string(NameOf(rank)), kRankTints[static_cast<size_t>(rank) % std::size(kRankTints)]};
}

// Without an effect, an attack shows only the lunge.
struct AttackLook {
  const char* effect = nullptr;
  bool flies = false;
};

// By weapon type.
constexpr AttackLook kAttackLooks[] = {{},
                                       {"SwordSlashAnimation"},
                                       {"AxeAttackAnimation"},
                                       {"SpearHitAnimation"},
                                       {"MaceHitAnimation"},
                                       {"ArrowAnimation", true},
                                       {"ArrowAnimation", true},
                                       {"EnergyBallAnimation", true}};

}  // namespace

PlayerController::PlayerController(Player& player) : View(player), _player(player) {}

// The handlers hold references to the effects and the audio, so both must outlive these
// connections.
void PlayerController::Awake() {
  using std::string;
  EntityEffects& effects = _player.Get<EntityEffects>();
  Audio& audio = GetDisplay().GetAudio();
  _player.StartedOnClient.Connect(*this, [this] { _player.PlayerLoaded.Emit(); });
  _player.RpcPlayAttackAnimationOnEntity.Serve(*this, &PlayerController::ClientPlayAttackAnimation);
  _player.RpcShowLocalChatMessage.Serve(*this, &PlayerController::Say);
  _player.RpcPlayAudioClip.Serve(*this, [&audio](const string& name, float volume) { audio.Play(name, volume); });
  _player.RpcPlayAudioClipWithDelay.Serve(*this, [this, &audio](const string& name, float volume, float delay) {
    // The name and volume are copied because the handler's arguments may be gone once the delay
    // has passed.
    After(delay, [=, &audio] { audio.Play(name, volume); });
  });
  _player.RpcPlaySkillAnimationWithDurationAndDelay.Serve(
      *this, [&effects](Vec3 position, float angle, const string& name, float duration, float delay) {
        effects.WaitAndPlayAnimation(position, angle, name, delay, duration);
      });
  _player.RpcPlaySkillAnimationWithFollowTargetAndDuration.Serve(
      *this, [&effects](NetId target, const string& name, float duration) {
        if (Effect* effect = effects.PlayFollowing(name, target)) effect->SetDuration(duration);
      });
}

// A target that is not spawned here shows nothing, not even the lunge. Otherwise the attacker
// lunges at once, and a flying effect leaves 0.2 seconds later while any other appears straight on
// the target.
void PlayerController::ClientPlayAttackAnimation(NetId target) {
  constexpr float kShotDelay = 0.2f;
  const auto* entity = FindSpawned<GameEntity>(GetWorld(), target);
  if (!entity) return;
  _player.Get<PaperDoll>().Lunge();
  // The type's Id is the index, so the table must keep the order of the Ids and have an entry for
  // each weapon type.
  const AttackLook look = kAttackLooks[_player.ActiveWeapon().WeaponType().Id];
  if (look.flies) {
    _player.Get<EntityEffects>().ClientSpawnProjectile(look.effect, target, kShotDelay, BaseConstants::ProjectileSpeed);
  } else if (look.effect) {
    _player.Get<EntityEffects>().PlayAnimation(look.effect, entity->TargetPoint());
  }
}

// Keeps the last four lines, so a fifth pushes out the oldest. The sender is not stored, only
// passed on to the local player's listeners.
void PlayerController::Say(const std::string& sender, const std::string& message) {
  if (_localMessages.size() == kSpeechLines) _localMessages.pop_front();
  _localMessages.push_back({Now(), message});
  if (const ClientPlayer* local = ClientPlayer::Of(GetWorld())) local->LocalChatHeard.Emit(sender, message);
}

// Lines of ten seconds or older are skipped but stay in the queue until newer ones push them out.
std::string PlayerController::Speech() const {
  std::string speech;
  for (const LocalMessageModel& line : _localMessages) {
    if (Now() - line.AddTime < kSpeechSeconds) speech += line.Message + '\n';
  }
  // Drops the newline after the last line. If there is nothing but white space, the search yields
  // npos, adding 1 wraps it to 0, and the whole string is erased, so no bubble appears.
  return speech.erase(speech.find_last_not_of(" \t\r\n") + 1);
}

Color PlayerController::NameColor() const {
  const Player* local = Player::LocalPlayer(GetWorld());
  // Applies only at outlaw level 0; from level 1 on, the level's own colour wins over the local
  // player's list.
  if (_player.OutlawLevel() == 0 && local && local->Outlaws().Contains(_player.GetNetId())) return kAttackerColor;
  // Levels past the table keep its last colour: level 5 looks like level 3.
  return kNameColors[std::min<size_t>(_player.OutlawLevel(), std::size(kNameColors) - 1)];
}

// Green for oneself, blue for members of the local player's party, yellow for everyone else, also
// when there is no local player.
Color PlayerController::MinimapColor() const {
  if (_player.IsLocalPlayer()) return {0, 1, 0};
  const Player* local = Player::LocalPlayer(GetWorld());
  return local && local->Party().Contains(_player.Nickname()) ? CustomColor::Blue : Color::FromBytes(255, 235, 4);
}

void PlayerController::Draw(Canvas& canvas) {
  constexpr int kMinimapOrder = 10;
  const Vec2 feet = _player.Position();
  // Comes before the view check so that players outside the view still get their mark. The local
  // player's order is 11 against 10 for others.
  canvas.Mark({feet, MinimapColor(), kMinimapOrder + _player.IsLocalPlayer(), 3.5f});
  if (!canvas.InView(feet, 4)) return;
  DrawTargetMarker(canvas, _player, kBodyWidth);
  for (const auto& [buff, path] : {std::pair{BuffType::HallowedGround, "Sprites/Effects/HallowedGroundBarrier"},
                                   std::pair{BuffType::ManaShield, "Sprites/Effects/ManaShield"}}) {
    if (!_player.Buffs().Contains(buff)) continue;
    SpriteDraw barrier = Standing(FindSprite(path), Age(), feet);
    // Raised with the body, so that a barrier still surrounds a player held up by wings.
    barrier.position.y += _player.Get<PaperDoll>().Lift();
    canvas.Draw(barrier);
  }
  DrawPlate();
}

// The order of calls is the order of stacking. The level is placed beside the bar just drawn, and
// the bubble comes last because it starts where the other items end.
void PlayerController::DrawPlate() {
  constexpr float kWingRoom = 0.35f;
  // Raised wings move the start from 1.36 to 1.71 above the feet. The local player's plate lies
  // over all others.
  NamePlate plate(GetDisplay(), _player.Position(), kHeight + (_player.Get<PaperDoll>().Lift() > 0 ? kWingRoom : 0),
                  _player.IsLocalPlayer());
  plate.AddHealthBar(_player.ProcHp(), Color::FromBytes(111, 200, 72));
  plate.AddLevel(_player.Level());
  plate.AddLine(_player.Nickname(), NameColor(), 17, _player.IsPvpOn() ? FindSprite("Images/PvpMark") : nullptr);
  if (_player.InGuild()) {
    const GuildIconInfo icon = GetGuildIconInfo(_player);
    plate.AddLine(_player.Guild().name.value_or(""), Color::FromBytes(241, 232, 213), 14, FindSprite(icon.sprite),
                  icon.tint);
  }
  plate.AddIcons("BuffIcons/", _player.Buffs());
  plate.AddCastingBar(_player);
  if (std::string speech = Speech(); !speech.empty()) plate.AddBubble(std::move(speech));
}

}  // namespace morvane
