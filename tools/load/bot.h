// A client light enough to run by the thousand: a real connection and a real copy of its own player, but of everything
// else in sight only where the monsters and the loot are.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/net/channel.h"
#include "platform/net/message_handlers.h"
#include "shared/player/player.h"

namespace morvane::load {

class BotGroup;

// What a bot does in each frame that it spends in the world.
using Habit = std::function<void(class Bot&)>;

struct Sighting {
  Vec2 position{0, 0}, velocity{0, 0};
  double seenAt = 0;
  uint32_t lootId = 0;  // of loot only

  Vec2 PositionAt(double time) const { return position + velocity * static_cast<float>(time - seenAt); }
};

class Bot {
 public:
  using Sightings = std::unordered_map<NetId, Sighting>;

  // Logs in to the account of this name and enters the world with the character of the same name.
  Bot(BotGroup& group, std::unique_ptr<Link> link, std::string name, Habit habit);

  // One frame. Throws when the login is refused or the server breaks the protocol.
  void Step();

  const std::string& Name() const { return _name; }
  bool HasEntered() const { return _self != nullptr; }
  // Whether the server has answered the bot at all, as it has not one that it turned away as it came.
  bool WasAnswered() const { return _loggedIn || _wasRefusedBusy; }
  bool IsDisconnected() const { return _channel.GetLink().State() == LinkState::Closed; }
  uint64_t BytesReceived() const { return _bytesReceived; }
  double Now() const;
  Random& GetRandom() const;

  // Its player as last heard of, also after the connection has ended.
  const Player& Self() const { return *_self; }
  Vec2 Position() const { return _motion.PositionAt(Now()); }
  const Sightings& Monsters() const { return _monsters; }
  // What lay open to this bot when it came into sight.
  Sightings& OwnLoot() { return _ownLoot; }

  // A message of the lobby or the town's boards, as `bot.Ask(OnlinePlayersBoardRequestMessage{})`.
  template <class Message>
  void Ask(const Message& message) {
    Post(message);
  }

  // `bot.Send(&Player::CmdDropItem, 0)`
  template <class Owner, class... Args>
  void Send(RemoteCall<Args...> Owner::*command, const std::type_identity_t<Args>&... args) {
    _channel.Post(Frame::Of(FrameKind::Command, _selfId, (_self->*command).Id(), args...));
  }

  // Sends the direction of its walk when it differs from the last one sent, as the real client does.
  void Steer(Vec2 direction);

  // Asks a question whose answer shows that the server has served everything sent before it.
  void BeginRoundTrip();
  bool IsRoundTripOver() const { return !_awaitsAnswer; }
  // Leaves as a player does from the menu: the server keeps the player a while, then saves it and lets go.
  void LogOut();

  Habit habit;
  // A bot that stops reading leaves what the server sends it in the server's hands.
  bool reading = true;

 private:
  template <class Message>
  void Post(const Message& message) {
    _channel.Post(Frame(FrameKind::Message, EncodeMessage(message)));
  }

  void LogIn();
  // After a busy answer: the login, the selection or the round trip that it refused.
  void AskAgain();
  void HandleFrame(Reader& frame);
  void HandleMessage(Reader& frame);
  void HandleSpawn(Reader& frame);
  void HandleMove(Reader& frame, bool withVelocity);

  BotGroup& _group;
  Channel _channel;
  std::string _name;
  uint64_t _bytesReceived = 0;
  double _nextPing = 0;
  double _askAgainAt = INFINITY;
  bool _loggedIn = false;
  bool _wasRefusedBusy = false;
  bool _awaitsAnswer = false;

  Player* _self = nullptr;
  NetId _selfId = 0;
  Sighting _motion;
  Vec2 _steering{0, 0};
  Sightings _monsters, _ownLoot;
};

}  // namespace morvane::load
