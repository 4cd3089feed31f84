// Stores the last writes of the characters that have left the world, and keeps at it until the database takes them.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/write_batch.h"
#include "platform/core/singleton_behaviour.h"
#include "platform/store/object_id.h"

namespace morvane {

// How the final saves went when the server quit, `world.Shared<QuitSaves>()`, for the line that ends its log.
struct QuitSaves {
  int stored = 0, lost = 0;
};

// A character is stored as online, and its account claimed by this server, until its final save is written, which keeps
// the account from being used meanwhile.
// Place this after the database context and before any player, so that it outlasts the players and not the database.
class FinalSaves : public SingletonBehaviour<FinalSaves> {
 public:
  // On the database threads, after the player's earlier writes; a failed one is tried again every few seconds.
  // `ifDealStored` takes the place of `writes` when a deal that was under way as the player left has been stored by
  // then, which `dealStored` tells.
  // The save frees the account's claim unless the account's connection is still in the lobby.
  void Write(std::string nickname, ObjectId accountId, WriteBatch writes,
             std::shared_ptr<const std::atomic<bool>> dealStored = nullptr, WriteBatch ifDealStored = {});

  // Whether a final save of the account is not yet stored: it is still in use, and this server still holds it.
  bool Holds(ObjectId accountId) const;
  // Adds the accounts of which that is true.
  void AddAccounts(std::set<ObjectId>& accounts) const;

 private:
  struct Save {
    std::string nickname;
    ObjectId accountId;
    WriteBatch writes;
    std::shared_ptr<const std::atomic<bool>> dealStored;
    WriteBatch ifDealStored;
    std::string server;
    bool releases;
  };

  void AwakeSingleton() override;
  // Waits for every write under way, and tries the failed ones once more.
  void OnDestroy() override;
  void Post(Save save);
  void ReleaseIfLeft(const Save& save);

  std::vector<Save> _unwritten;
  // How many saves of each account are under way or waiting to be tried again.
  std::map<ObjectId, int> _pending;
  int _stored = 0;
};

}  // namespace morvane
