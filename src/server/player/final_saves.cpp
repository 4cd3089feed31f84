/*
 * Each save goes from Write through Post to the store's queue, and its answer either settles it or
 * puts it into `_unwritten`, from where a repeating timer posts it again. `_pending` counts a save
 * from Write until it is settled, through all its attempts, and Holds and AddAccounts read nothing
 * else. The last save of an account to settle may also free a claim that it had left to a
 * connection in the lobby. OnDestroy waits for the queue, gives the failures one more attempt and
 * reports what is still unwritten.
 */
#include "server/player/final_saves.h"

#include "database/account_claims.h"
#include "database/store_jobs.h"
#include "platform/core/log.h"
#include "server/lobby/lobby.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/player/player_session.h"

namespace morvane {
namespace {

constexpr double kRetrySeconds = 5;

// Tells a batch that did not commit under the account's claim from a store that failed: the first
// is given up, the second is tried again.
struct ClaimLost {};

// A claim left behind is freed by the next renewal, since nobody here holds the account any longer.
void Ignore(std::exception_ptr) {}

}  // namespace

void FinalSaves::Write(std::string nickname, ObjectId accountId, WriteBatch writes,
                       std::shared_ptr<const std::atomic<bool>> dealStored, WriteBatch ifDealStored) {
  // Decided once, as the player leaves, and kept for every later attempt.
  const bool releases = !GetWorld().Shared<Lobby>().HasAccount(accountId);
  const MorvaneNetworkManager* manager = MorvaneNetworkManager::Singleton(GetWorld());
  // Counts the save and not the attempt, so it stands here and not in Post, which the retries use
  // too.
  ++_pending[accountId];
  Post(Save{std::move(nickname), accountId, std::move(writes), std::move(dealStored), std::move(ifDealStored),
            manager ? manager->networkAddress : std::string(), releases});
}

// A save that left the claim to a connection still in the lobby then, which has ended meanwhile.
void FinalSaves::ReleaseIfLeft(const Save& save) {
  const Lobby& lobby = GetWorld().Shared<Lobby>();
  // The claim must stay while another save needs it or the account is in use again, be it in the
  // lobby, on its way in or in the world.
  if (save.releases || _pending.contains(save.accountId) || lobby.HasAccount(save.accountId) ||
      lobby.IsEntering(save.accountId) || PlayerSession::PlaysOn(GetWorld(), save.accountId)) {
    return;
  }
  const auto release = [save] { AccountClaims::Release(save.accountId, save.server); };
  Guard([&] { PostToStore({AccountLane(save.accountId)}, StoreQueue::kWaitsForever, release, Ignore); });
}

bool FinalSaves::Holds(ObjectId accountId) const { return _pending.contains(accountId); }

void FinalSaves::AddAccounts(std::set<ObjectId>& accounts) const {
  for (const auto& [accountId, saves] : _pending) accounts.insert(accountId);
}

void FinalSaves::AwakeSingleton() {
  Repeat(kRetrySeconds, kRetrySeconds, [this] {
    // The list is emptied before the loop, because Post puts a save straight back into it when the
    // queue refuses the job.
    for (Save& save : std::exchange(_unwritten, {})) Post(std::move(save));
  });
}

// After whatever the player still has under way, and however long the database takes to answer.
void FinalSaves::Post(Save save) {
  const auto answered = [saves = Handle<FinalSaves>(*this), save](std::exception_ptr failure) {
    const auto settled = [&] {
      // With two saves of an account the first answer lowers the count to 1 and stops here. The
      // second reaches 0 and erases the entry, which it must, since Holds looks for the key and
      // not for the count.
      if (!saves || --saves->_pending[save.accountId] > 0) return;
      saves->_pending.erase(save.accountId);
      saves->ReleaseIfLeft(save);
    };
    if (!failure) {
      if (saves) ++saves->_stored;
      return settled();
    }
    try {
      std::rethrow_exception(failure);
    } catch (const ClaimLost&) {
      // Trying again would not help, so the save is settled without being counted as stored.
      Log::Warning("{} is not saved: another server holds the account now", save.nickname);
      return settled();
    } catch (...) {
    }
    Guard([&] { std::rethrow_exception(failure); });
    Log::Error("Saving {} failed", save.nickname);
    if (saves) saves->_unwritten.push_back(save);
  };
  const auto store = [save, now = GetWorld().UtcNow()] {
    // The flag is read when the job runs, not when it is posted, so a deal stored in between still
    // counts.
    WriteBatch writes = save.dealStored && *save.dealStored ? save.ifDealStored : save.writes;
    if (!AccountClaims::HeldBy(writes, save.accountId, save.server, now).TryCommit()) throw ClaimLost();
    if (!save.releases) return;
    // The writes are committed by now. A failure that escaped from here would send them all to the
    // retry list again.
    try {
      AccountClaims::Release(save.accountId, save.server);
    } catch (const StoreError& failure) {
      Log::Warning("The account of {} could not be freed yet: {}", save.nickname, failure.what());
    }
  };
  try {
    PostToStore({AccountLane(save.accountId), NameLane(save.nickname)}, StoreQueue::kWaitsForever, store, answered);
  } catch (const StoreError&) {
    // A job that the queue refuses takes the same path as one that failed in the database.
    answered(std::current_exception());
  }
}

void FinalSaves::OnDestroy() {
  const auto finish = [&] { Guard([&] { MongoDbDataContext::Queue()->Finish(GetWorld().Time()); }); };
  // From here on only the saves that are stored during the quit are counted.
  _stored = 0;
  finish();
  // The first wait has brought in the failures of everything that was queued, so this one round
  // covers them as well as those that awaited the timer.
  for (Save& save : std::exchange(_unwritten, {})) Post(std::move(save));
  finish();
  GetWorld().Shared<QuitSaves>() = {_stored, static_cast<int>(_unwritten.size())};
  for (const Save& save : _unwritten) Log::Error("{} stays as it was last saved", save.nickname);
  // So that whoever watches the process learns that a quit has lost something.
  if (!_unwritten.empty()) GetWorld().Fail(fmt::format("{} players could not be stored", _unwritten.size()));
}

}  // namespace morvane
