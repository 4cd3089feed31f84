// What an arena and a castle have in common: who may enter, where they arrive, and who is inside.
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "shared/items/event_admission.h"

namespace morvane {

class Player;

// A component of its event's manager.
class EventGround : public Component {
 public:
  const EventAdmission& Admission() const { return _admission; }
  Vec2 SpawnPoint() const { return _spawnPoint; }

  bool CanEnter(int playerLevel) const;
  virtual void Enter(Player& player);
  void TryRemove(const Player& player);
  bool HasPlayers() const { return !_participants.empty(); }
  // In the order they entered. A copy, since warping one of them away takes it off the list.
  std::vector<Player*> Players() const;
  void SendMessageToPlayers(const std::string& message) const;

  // The three moments of the event's clock. Only a ground with players begins.
  virtual void Begin() = 0;
  virtual void CheckMonsters(double elapsedSeconds) = 0;
  virtual void End() = 0;

 protected:
  struct Participant {
    Handle<Player> player;
    int32_t points = 0;
  };

  EventGround(SceneObject& manager, EventAdmission admission, Vec2 spawnPoint);

  Participant* FindParticipant(const Player* player);

  // Makes an object of the ground's scene; the caller spawns it.
  template <class T>
  T& Place(const std::string& templateName, Vec2 position) {
    return dynamic_cast<T&>(PlaceObject(templateName, position));
  }

  // Destroys the object if it still exists, and forgets it.
  template <class T>
  static void Remove(Handle<T>& object) {
    if (object) object->Destroy();
    object = nullptr;
  }

  template <class T>
  static void Remove(std::vector<Handle<T>>& objects) {
    for (Handle<T>& object : objects) Remove(object);
    objects.clear();
  }

  std::vector<Participant> _participants;

 private:
  SceneObject& PlaceObject(const std::string& templateName, Vec2 position);

  EventAdmission _admission;
  Vec2 _spawnPoint;
};

}  // namespace morvane
