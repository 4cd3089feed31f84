#include "server/player/final_saves.h"

#include "database/store_jobs.h"
#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr double kRetrySeconds = 5;

}  // namespace

void FinalSaves::Write(std::string nickname, ObjectId accountId, WriteBatch writes,
                       std::shared_ptr<const std::atomic<bool>> dealStored, WriteBatch ifDealStored) {
  Post(Save{std::move(nickname), accountId, std::move(writes), std::move(dealStored), std::move(ifDealStored)});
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
      if (saves) ++saves->_stored;
      return;
    }
    Guard([&] { std::rethrow_exception(failure); });
    Log::Error("Saving {} failed", save.nickname);
    if (saves) saves->_unwritten.push_back(save);
  };
  try {
    PostToStore(
        {AccountLane(save.accountId), NameLane(save.nickname)}, StoreQueue::kWaitsForever,
        [writes = save.writes, dealStored = save.dealStored, ifDealStored = save.ifDealStored] {
          (dealStored && *dealStored ? ifDealStored : writes).Commit();
        },
        answered);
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
