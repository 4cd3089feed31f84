// Which server holds an account: only that one takes it into its lobby and world and writes what belongs to it, so
// that servers sharing one database never play an account twice. The database decides, by conditional writes.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <string_view>

#include "database/write_batch.h"
#include "platform/store/object_id.h"
#include "platform/store/stored_time.h"

namespace morvane {

enum class ClaimOutcome {
  Claimed,
  // Another server holds it and has renewed its claim within the lapse; or claimed it first.
  HeldElsewhere,
  Unknown,
};

struct AccountClaims {
  AccountClaims() = delete;

  // Claims the account for `server` when nobody holds it, `server` does already, or its holder has not renewed the
  // claim for `lapse`: one conditional write, so that of two servers only one gets it. Marks it logged in.
  static ClaimOutcome Claim(ObjectId accountId, std::string_view server, StoredTime now,
                            std::chrono::milliseconds lapse);
  // Goes ahead of a batch's other writes, which are stored only while `server` still holds the account, and renews it.
  static WriteBatch& HeldBy(WriteBatch& writes, ObjectId accountId, std::string_view server, StoredTime now);
  // Frees the account, if `server` holds it, as the last write of a batch or on its own.
  static WriteBatch& Released(WriteBatch& writes, ObjectId accountId, std::string_view server);
  static void Release(ObjectId accountId, std::string_view server);
  // Marks it logged out and keeps the claim, for a player who stays in the world a while.
  static void LogOut(ObjectId accountId, std::string_view server);
  // Renews every claim of `server` and frees those of accounts not `held` that were last renewed before `since`,
  // which a write that failed, or was answered too late, may have left behind.
  static void Renew(std::string_view server, const std::set<ObjectId>& held, StoredTime since, StoredTime now);
  // Frees every claim of `server`, which has just started and holds none.
  static void ReleaseAll(std::string_view server);
};

}  // namespace morvane
