// The game's requests to its database, carried out on the database threads while the world goes on:
//
//   const auto find = [login] { return AccountRepository::GetByLogin(login); };
//   std::optional<Account> account = co_await InStore(LoginLane(login), find);
//
// The routine goes on in a later step with the job's value, or with its StoreError. A job runs where no world is: it
// captures values, never a game object, and its repositories use the store of the world that posted it.
// Jobs of one lane run in the order they were posted; a request that waits longer than the store's deadline to start
// is refused with StoreUnreachable, unless it is posted with kWaitsForever, as whatever must not be lost is.
// The job is named before the co_await, and so taken by reference: g++ 12 destroys a lambda that is written inside a
// co_await twice.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "database/mongo_db_data_context.h"
#include "platform/store/store_call.h"

namespace morvane {

using StoreLanes = std::vector<StoreQueue::Lane>;

// A player's documents, its account's and its storage: every write of one player goes by this lane.
StoreQueue::Lane AccountLane(ObjectId accountId);
// A login name before it is known whose it is, in any case.
StoreQueue::Lane LoginLane(std::string_view login);
StoreQueue::Lane EmailLane(std::string_view email);
// A character name, which a creation or a deletion may take or free.
StoreQueue::Lane NameLane(std::string_view characterName);
// A guild's documents, by its exact name: its changes are stored one after another.
StoreQueue::Lane GuildLane(std::string_view guildName);
// The renewal of the server's claims on its accounts, one at a time.
StoreQueue::Lane ClaimsLane();

template <class Job>
auto InStore(StoreLanes lanes, Job& job, StoreQueue::Patience patience = StoreQueue::kRefusedWhenLate) {
  using Value = std::invoke_result_t<std::remove_const_t<Job>&>;
  const std::shared_ptr<StoreQueue>& queue = MongoDbDataContext::Queue();
  return StoreCall<Value>(queue, std::move(lanes), patience,
                          [store = queue->Store(), now = StoredNow(),
                           job = std::remove_const_t<Job>(job)](DocumentStore&) mutable -> Value {
                            const MongoDbDataContext::StoreScope scope(store, now);
                            return job();
                          });
}

// One lane; g++ 12 cannot keep a braced list of lanes inside a co_await.
template <class Job>
auto InStore(StoreQueue::Lane lane, Job& job, StoreQueue::Patience patience = StoreQueue::kRefusedWhenLate) {
  StoreLanes lanes;
  lanes.push_back(std::move(lane));
  return InStore(std::move(lanes), job, patience);
}

// The same for what is no routine. `answered` runs in a step of the current world, with what the job threw or null;
// it must hold handles rather than pointers, since its object may be gone by then.
void PostToStore(StoreLanes lanes, StoreQueue::Patience patience, std::function<void()> job,
                 std::function<void(std::exception_ptr)> answered);

}  // namespace morvane
