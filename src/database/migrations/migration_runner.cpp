/*
 * Brings the database up to date by running the registered migrations that have no record in it
 * yet. Pending compares the two lists and sorts what is left, then Run applies them one at a time.
 * The first failure ends the run, and those already applied keep their records.
 */
#include "database/migrations/migration_runner.h"

#include <algorithm>

#include "database/repositories.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace morvane {
namespace {

void Apply(const IMigration& migration) {
  Log::Info("Start executing migration [{}] [{}]", migration.Name, migration.Version.ToString());
  migration.Up(*MongoDbDataContext::DbClient());
  Migration record{migration, {}, StoredNow()};
  // Recorded only after Up has returned, so a migration that throws stays pending and is tried
  // again on the next run.
  MigrationRepository::Add(record);
  Log::Info("End executing migration [{}] [{}]", migration.Name, migration.Version.ToString());
}

}  // namespace

std::weak_ordering MigrationComparer::Compare(const IMigrationKey* x, const IMigrationKey* y) {
  // A null key sorts after any other, and two nulls are equal.
  if (!x || !y) return (x == nullptr) <=> (y == nullptr);
  if (x->Version != y->Version) return x->Version <=> y->Version;
  return ToLower(x->Name) <=> ToLower(y->Name);
}

void MigrationRunner::Run() const {
  try {
    const std::vector<const IMigration*> pending = Pending();
    if (pending.empty()) return Log::Info("No migrations were applied.");
    Log::Info("Beggining database migration. Total migrations: [{}]", pending.size());
    for (const IMigration* migration : pending) Apply(*migration);
  } catch (const std::exception& cause) {
    Log::Error("{}", cause.what());
    // The new exception is not given the cause, so the log line above is where to find it.
    throw MigrationException();
  }
}

std::vector<const IMigration*> MigrationRunner::Pending() const {
  const std::vector<Migration> applied = MigrationRepository::Query().ToList();
  std::vector<const IMigration*> pending;
  for (const IMigration& migration : _migrations) {
    const auto records = [&](const IMigrationKey& record) {
      // Compares name and version alone, and heeds case, unlike the sort below.
      return record == static_cast<const IMigrationKey&>(migration);
    };
    if (std::ranges::none_of(applied, records)) pending.push_back(&migration);
  }
  // Being stable, it leaves migrations that compare equal in the order they were registered.
  std::ranges::stable_sort(pending, [](auto* x, auto* y) { return MigrationComparer::Compare(x, y) < 0; });
  return pending;
}

}  // namespace morvane
