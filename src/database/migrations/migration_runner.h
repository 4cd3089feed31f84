// Brings a database up to date by applying, in order, every migration that it has not recorded.
#pragma once

#include <compare>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

#include "database/documents/migration.h"

namespace morvane {

class DocumentStore;

// A migration is no transaction: one that failed runs again in full, so `Up` must be safe to repeat.
struct IMigration : IMigrationKey {
  std::function<void(DocumentStore&)> Up;
};

struct MigrationComparer {
  // By version, then by name without regard to case; a missing key comes last.
  static std::weak_ordering Compare(const IMigrationKey* x, const IMigrationKey* y);
};

// Made while its cause is being handled, which it then carries.
class MigrationException : public std::runtime_error, public std::nested_exception {
 public:
  MigrationException() : std::runtime_error("Database migration failed.") {}
};

class MigrationRunner {
 public:
  explicit MigrationRunner(std::vector<IMigration> migrations) : _migrations(std::move(migrations)) {}

  // Works on the current world's database. Stops with a MigrationException at the first failure; the migrations
  // before it stay recorded.
  void Run() const;

 private:
  std::vector<const IMigration*> Pending() const;

  std::vector<IMigration> _migrations;
};

}  // namespace morvane
