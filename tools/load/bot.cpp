/*
 * Plays one client over its channel: each step handles the frames that have arrived, repeats a
 * refused request when its time has come, lets the habit act and flushes what was posted. Entering
 * is a chain of replies: login, character selection, scene loaded, and then the spawn of the local
 * player, which sets _self and so makes HasEntered true. The player lives in the group's world, so
 * the group must outlive its bots.
 */
#include "load/bot.h"

#include "load/bot_group.h"
#include "load/roster.h"
#include "platform/core/content.h"
#include "platform/core/version.h"
#include "shared/entities/loot.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"

namespace morvane::load {
namespace {

constexpr size_t kLongestFrame = 4 * 1024 * 1024;
constexpr double kPingInterval = 1;
// A player who is told that the server is busy, or that it asks too often, tries again a little later.
constexpr double kRetry = 1;
constexpr char kBusy[] = "Server is busy, try again";
constexpr char kTooOften[] = "You are doing that too often. Wait a moment.";
constexpr uint16_t kMonsterDied = WireId("RpcOnDead");

}  // namespace

Bot::Bot(BotGroup& group, std::unique_ptr<Link> link, std::string name, Habit habit)
    : habit(std::move(habit)), _group(group), _channel(std::move(link), kLongestFrame), _name(std::move(name)) {
  LogIn();
}

void Bot::LogIn() { Post(LoginMessage{_name, kBotPassword, std::string(ProgramVersion())}); }

double Bot::Now() const { return _group.Now(); }
Random& Bot::GetRandom() const { return _group._world.GetRandom(); }

void Bot::Step() {
  // With reading off nothing more is taken from the link, but frames already received are still
  // handled and the bot goes on sending.
  if (reading) _bytesReceived += _channel.Receive();
  while (auto frame = _channel.NextFrame()) HandleFrame(*frame);
  // Checked after the frames, so that the last ones received before the link closed still count.
  if (IsDisconnected()) return;

  if (Now() >= _askAgainAt) {
    // Disarmed before asking, so that one refusal leads to one repeat; another refusal arms it
    // again.
    _askAgainAt = INFINITY;
    AskAgain();
  }
  if (HasEntered() && habit) habit(*this);
  if (Now() >= _nextPing) {
    _nextPing = Now() + kPingInterval;
    _channel.Post(Frame::Of(FrameKind::Ping, Now()));
  }
  _channel.Flush();
}

void Bot::Steer(Vec2 direction) {
  // The last direction starts at zero, so a bot that has not walked yet sends nothing when told to
  // stand still.
  if (NearlyEqual(direction, _steering)) return;
  _steering = direction;
  Send(&Player::CmdHandleInput, direction);
}

// The server tells of a refused request of the lobby with a refused login, whatever the request was.
void Bot::AskAgain() {
  // The first stage not yet reached tells which request was refused. In the world only an open
  // round trip is repeated.
  if (!_loggedIn) return LogIn();
  if (!HasEntered()) return Post(CharacterSelectMessage{_name});
  if (_awaitsAnswer) Post(LoadCharactersMessage{});
}

void Bot::BeginRoundTrip() {
  _awaitsAnswer = true;
  Post(LoadCharactersMessage{});
}

void Bot::LogOut() { Post(LogoutMessage{}); }

void Bot::HandleFrame(Reader& frame) {
  switch (frame.Read<FrameKind>()) {
    case FrameKind::Message: return HandleMessage(frame);
    case FrameKind::Spawn: return HandleSpawn(frame);
    case FrameKind::Motion: return HandleMove(frame, true);
    case FrameKind::Rest:
    case FrameKind::Teleport: return HandleMove(frame, false);
    case FrameKind::State:
      // The delta builds on the full state that was read at the spawn, so the spawn must come
      // first. Other entities' state is left unread.
      if (frame.ReadVarint() == _selfId) _self->ReadDelta(frame);
      return;
    case FrameKind::Call:
      // The entity's id comes before the call's id on the wire, and the init statement keeps the
      // reads in that order.
      if (const auto id = static_cast<NetId>(frame.ReadVarint()); frame.Read<uint16_t>() == kMonsterDied) {
        _group._kills->Note(id);
      }
      return;
    case FrameKind::Despawn:
      if (const auto id = static_cast<NetId>(frame.ReadVarint()); !_monsters.erase(id)) _ownLoot.erase(id);
      return;
    default: return;
  }
}

void Bot::HandleMessage(Reader& frame) {
  switch (frame.Read<uint16_t>()) {
    case WireId(LoginResponseMessage::kMessageName):
      // Both notices below arm a retry one second ahead, but only the busy one makes WasAnswered
      // true. Any other refusal throws out of Step.
      if (const auto reply = frame.Read<LoginResponseMessage>(); !reply.isSuccess) {
        if (reply.message == kTooOften) {
          _askAgainAt = Now() + kRetry;
          return;
        }
        if (reply.message == kBusy) {
          _wasRefusedBusy = true;
          _askAgainAt = Now() + kRetry;
          return;
        }
        throw std::runtime_error(fmt::format("{} cannot log in: {}", _name, reply.message.value_or("")));
      }
      _loggedIn = true;
      return Post(CharacterSelectMessage{_name});
    case WireId(CharacterSelectResponseMessage::kMessageName):
      // A refusal is followed by the busy notice.
      if (frame.Read<CharacterSelectResponseMessage>().isSuccess) Post(ClientSceneLoadedMessage{_name});
      return;
    // The list itself is not read: its arrival is what ends the round trip.
    case WireId(LoadCharactersResponseMessage::kMessageName): _awaitsAnswer = false; return;
    default: return;
  }
}

void Bot::HandleSpawn(Reader& frame) {
  const auto id = static_cast<NetId>(frame.ReadVarint());
  const auto flags = frame.Read<uint8_t>();
  const auto templateName = frame.Read<std::string>();
  Sighting sighting{.position = frame.Read<Vec2>(), .seenAt = Now()};
  // Read only to get past it, as is the name below; the state that follows would otherwise be read
  // from the wrong place.
  frame.Read<float>();
  if (flags & kSpawnHasName) frame.Read<std::string>();

  if (flags & kSpawnIsLocalPlayer) {
    _self = &_group._world.Instantiate<Player>(templateName);
    _self->ReadState(frame);
    _selfId = id;
    _motion = sighting;
    return;
  }
  const Properties& values = _group._world.GetContent().Template(templateName);
  if (values.Get<std::string>("type") == "Loot") {
    Loot& loot = _group._lootReader;
    // Every bag is read into this one object, so what the sighting needs is copied out before the
    // next bag overwrites it.
    loot.ReadState(frame, Audience::Everyone);
    sighting.lootId = loot.lootId;
    if (loot.IsOpenTo(_name)) _ownLoot[id] = sighting;
  } else if (values.Has("npcName")) {
    _monsters[id] = sighting;
  }
}

void Bot::HandleMove(Reader& frame, bool withVelocity) {
  const auto id = static_cast<NetId>(frame.ReadVarint());
  // A motion frame carries a rounded position and a velocity. The others carry a full position,
  // and the velocity stays zero, so that PositionAt gives the same place at any later time.
  Sighting sighting{.position = withVelocity ? ReadRoundedPosition(frame) : frame.Read<Vec2>(), .seenAt = Now()};
  // Braces fix the order of the two reads, first component first; the arguments of an ordinary
  // call could be evaluated in either order.
  if (withVelocity) sighting.velocity = Vec2{frame.Read<int16_t>(), frame.Read<int16_t>()} * kVelocityUnit;
  if (id == _selfId) {
    _motion = sighting;
  } else if (const auto monster = _monsters.find(id); monster != _monsters.end()) {
    // Only monsters already sighted are updated; a move of anything else adds no entry.
    monster->second = sighting;
  }
}

}  // namespace morvane::load
