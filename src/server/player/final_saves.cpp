#include "server/player/final_saves.h"

#include "database/account_claims.h"
#include "database/store_jobs.h"
#include "platform/core/log.h"
#include "server/lobby/lobby.h"
#include "server/lobby/morvane_network_manager.h"

namespace morvane {
namespace {

constexpr double kRetrySeconds = 5;

}  // namespace

void FinalSaves::Write(std::string nickname, ObjectId accountId, WriteBatch writes,
                       std::shared_ptr<const std::atomic<bool>> dealStored, WriteBatch ifDealStored) {
  const bool releases = !GetWorld().Shared<Lobby>().HasAccount(accountId);
  ++_pending[accountId];
  Post(Save{std::move(nickname), accountId, std::move(writes), std::move(dealStored), std::move(ifDealStored),
            releases});
}

bool FinalSaves::Holds(ObjectId accountId) const { return _pending.contains(accountId); }

void FinalSaves::AddAccounts(std::set<ObjectId>& accounts) const {
  for (const auto& [accountId, saves] : _pending) accounts.insert(accountId);
}

void FinalSaves::AwakeSingleton() {
  Repeat(kRetrySeconds, kRetrySeconds, [this] {
    for (Save& save : std::exchange(_unwritten, {})) Post(std::move(save));
  });
}

// After whatever the player still has under way, and however long the database takes to answer.
void FinalSaves::Post(Save save) {
  const auto answered = [saves = Handle<FinalSaves>(*this), save](std::exception_ptr failure) {
    if (!failure) {
      if (!saves) return;
      ++saves->_stored;
      if (--saves->_pending[save.accountId] == 0) saves->_pending.erase(save.accountId);
      return;
    }
    Guard([&] { std::rethrow_exception(failure); });
    Log::Error("Saving {} failed", save.nickname);
    if (saves) saves->_unwritten.push_back(save);
  };
  const MorvaneNetworkManager* manager = MorvaneNetworkManager::Singleton(GetWorld());
  const auto store = [save, server = manager ? manager->networkAddress : std::string()] {
    (save.dealStored && *save.dealStored ? save.ifDealStored : save.writes).Commit();
    if (!save.releases) return;
    // The character is stored; a claim that cannot be given up now is freed by the next renewal, since nobody here
    // holds the account any longer.
    try {
      AccountClaims::Release(save.accountId, server);
    } catch (const StoreError& failure) {
      Log::Warning("The account of {} could not be freed yet: {}", save.nickname, failure.what());
    }
  };
  try {
    PostToStore({AccountLane(save.accountId), NameLane(save.nickname)}, StoreQueue::kWaitsForever, store, answered);
  } catch (const StoreError&) {
    answered(std::current_exception());
  }
}

void FinalSaves::OnDestroy() {
  const auto finish = [&] { Guard([&] { MongoDbDataContext::Queue()->Finish(GetWorld().Time()); }); };
  _stored = 0;
  finish();
  for (Save& save : std::exchange(_unwritten, {})) Post(std::move(save));
  finish();
  GetWorld().Shared<QuitSaves>() = {_stored, static_cast<int>(_unwritten.size())};
  for (const Save& save : _unwritten) Log::Error("{} stays as it was last saved", save.nickname);
  // So that whoever watches the process learns that a quit has lost something.
  if (!_unwritten.empty()) GetWorld().Fail(fmt::format("{} players could not be stored", _unwritten.size()));
}

}  // namespace morvane
