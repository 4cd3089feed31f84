/*
 * Keeps the list of players inside a ground and creates objects for it. Entering appends to the
 * list, leaving erases from it, and derived grounds read and score the same entries. A handle can
 * outlive its player, so readers test it before use.
 */
#include "server/events/event_ground.h"

#include "platform/core/world.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr size_t kCapacity = 16;

}  // namespace

EventGround::EventGround(SceneObject& manager, EventAdmission admission, Vec2 spawnPoint)
    : Component(manager), _admission(admission), _spawnPoint(spawnPoint) {}

bool EventGround::CanEnter(int playerLevel) const {
  return _participants.size() < kCapacity && _admission.AdmitsLevel(playerLevel);
}

void EventGround::Enter(Player& player) {
  // A second entry changes nothing, so points already scored are kept.
  if (!FindParticipant(&player)) _participants.push_back({player});
}

void EventGround::TryRemove(const Player& player) {
  std::erase_if(_participants, [&](const Participant& participant) { return participant.player.Get() == &player; });
}

EventGround::Participant* EventGround::FindParticipant(const Player* player) {
  for (Participant& participant : _participants) {
    // A null argument must not match an entry whose player is gone, as its handle yields null too.
    if (player && participant.player.Get() == player) return &participant;
  }
  return nullptr;
}

std::vector<Player*> EventGround::Players() const {
  std::vector<Player*> players;
  for (const Participant& participant : _participants) {
    if (participant.player) players.push_back(participant.player.Get());
  }
  return players;
}

void EventGround::SendMessageToPlayers(const std::string& message) const {
  for (Player* player : Players()) player->TargetRpcShowServerMessage(message);
}

SceneObject& EventGround::PlaceObject(const std::string& templateName, Vec2 position) {
  SceneObject& object = GetWorld().Instantiate(templateName, position);
  object.MoveToScene(Object().SceneName());
  return object;
}

}  // namespace morvane
