#include "server/social/player_friends.h"

#include "database/repositories.h"
#include "database/store_jobs.h"
#include "server/lobby/character_handlers.h"
#include "server/player/player_session.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

bool HasRoom(const Player& player) { return player.FriendsList().Count() < BaseConstants::MaxFriends; }

GameFriend OnlineEntry(const Player& player) { return {player.Nickname(), player.Level(), player.Region(), true}; }

}  // namespace

PlayerFriends::PlayerFriends(Player& player) : PlayerComponent(player) {
  player.CmdSendFriendRequest.Serve(*this, &PlayerFriends::CmdSendFriendRequest);
  player.CmdFriendRequestAccepted.Serve(*this, &PlayerFriends::CmdFriendRequestAccepted);
  player.CmdFriendRequestReject.Serve(*this, &PlayerFriends::CmdFriendRequestReject);
  player.CmdDeleteFriend.Serve(*this, &PlayerFriends::CmdDeleteFriend);
  PlayerSession& session = Require<PlayerSession>(player);
  session.Entered.Connect(*this, [this] { ServerBroadcastFriends(true); });
  session.Leaving.Connect(*this, &PlayerFriends::Broadcast);
}

// A friend who comes into the world while its list is written may have read it before the write.
void PlayerFriends::EndFriendships(const Character& character, CharacterDeletion& deletion) {
  if (!character.Friends) return;
  for (const Friend& entry : *character.Friends) {
    const auto unfriend = [name = entry.Name, former = character.Name] {
      if (Player* online = Player::OnlinePlayers().Find(name)) online->Get<PlayerFriends>().ServerRemoveFriend(former);
    };
    if (Player::OnlinePlayers().Contains(entry.Name)) {
      unfriend();
      continue;
    }
    // After the final save that may still be under way, which would bring the friend back.
    deletion.lanes.push_back(NameLane(entry.Name));
    deletion.inStore.push_back([name = entry.Name, former = character.Name](WriteBatch& writes) {
      CharacterRepository::RemoveFriend(name, former, writes);
    });
    deletion.stored.push_back(unfriend);
  }
}

void PlayerFriends::CmdSendFriendRequest(NetId netId) {
  if (Player* asked = FindCandidate(netId))
    asked->Get<PlayerFriends>().AddFriendRequest(_player.Nickname(), _player.GetNetId());
}

void PlayerFriends::CmdFriendRequestAccepted(NetId netId) {
  Player* asking = FindCandidate(netId);
  if (!asking || !PlayerWrites::FriendRequests(_player).Remove(netId)) return;
  asking->Get<PlayerFriends>().AddFriend(_player);
  AddFriend(*asking);
}

void PlayerFriends::CmdFriendRequestReject(NetId netId) { PlayerWrites::FriendRequests(_player).Remove(netId); }

// The other side goes first: if the database fails, both lists stay as they were.
void PlayerFriends::CmdDeleteFriend(const std::string& name) {
  if (!_player.FriendsList().Contains(name)) return;
  const std::string own = _player.Nickname();
  if (Player* online = Player::OnlinePlayers().Find(name)) {
    online->Get<PlayerFriends>().ServerRemoveFriend(own);
    return ServerRemoveFriend(name);
  }
  const auto remove = [name, own] { CharacterRepository::RemoveFriend(name, own); };
  const auto answered = [name, own](std::exception_ptr failure) {
    Player* player = Player::OnlinePlayers().Find(own);
    if (failure) {
      Guard([&] { std::rethrow_exception(failure); });
      if (player) player->CommandFailedOnDatabase.Emit();
      return;
    }
    if (Player* online = Player::OnlinePlayers().Find(name)) online->Get<PlayerFriends>().ServerRemoveFriend(own);
    if (player) return player->Get<PlayerFriends>().ServerRemoveFriend(name);
    // The player has left meanwhile, and its final save, which went before this answer, still lists the friend.
    const auto forget = [name, own] { CharacterRepository::RemoveFriend(own, name); };
    const auto logged = [](std::exception_ptr failure) {
      if (failure) Guard([&] { std::rethrow_exception(failure); });
    };
    try {
      PostToStore({NameLane(own)}, StoreQueue::kWaitsForever, forget, logged);
    } catch (const StoreError&) {
      logged(std::current_exception());
    }
  };
  // After the final save of the friend that may still be under way, which would bring the entry back, and after this
  // player's earlier removals, so that they are answered in order.
  try {
    PostToStore({NameLane(name), NameLane(own)}, StoreQueue::kRefusedWhenLate, remove, answered);
  } catch (const StoreError&) {
    answered(std::current_exception());
  }
}

void PlayerFriends::AddFriendRequest(const std::string& name, NetId netId) {
  // Everyone in sight is sent the list, so one sender must not be able to lengthen it without end.
  constexpr int kMostRepeats = 3;
  if (_player.FriendsList().Contains(name)) return;
  if (std::ranges::count(_player.FriendRequests().Items(), netId) < kMostRepeats)
    PlayerWrites::FriendRequests(_player).Add(netId);
}

void PlayerFriends::AddFriend(const Player& newFriend) {
  if (_player.FriendsList().Contains(newFriend.Nickname())) return;
  PlayerWrites::FriendsList(_player).Set(newFriend.Nickname(), OnlineEntry(newFriend));
}

void PlayerFriends::ServerRemoveFriend(const std::string& name) { PlayerWrites::FriendsList(_player).Remove(name); }

void PlayerFriends::ServerBroadcastFriends(bool online) {
  for (const std::string& name : _player.FriendsList().Keys()) {
    const Player* other = Player::OnlinePlayers(GetWorld()).Find(name);
    if (!other) continue;
    PlayerFriends& theirs = other->Get<PlayerFriends>();
    online ? theirs.ServerFriendOnline(_player) : theirs.ServerFriendOffline(_player.Nickname());
  }
}

void PlayerFriends::ServerFriendOnline(const Player& player) {
  if (_player.FriendsList().Contains(player.Nickname()))
    PlayerWrites::FriendsList(_player).Set(player.Nickname(), OnlineEntry(player));
}

void PlayerFriends::ServerFriendOffline(const std::string& name) {
  const GameFriend* entry = _player.FriendsList().Find(name);
  if (entry) PlayerWrites::FriendsList(_player).Set(name, {name, entry->level, entry->regionId, false});
}

Player* PlayerFriends::FindCandidate(NetId netId) const {
  Player* other = FindSpawned<Player>(GetWorld(), netId);
  return other && other != &_player && HasRoom(*other) && HasRoom(_player) ? other : nullptr;
}

}  // namespace morvane
