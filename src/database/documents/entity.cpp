/*
 * Finds the date to store, asking the current world's clock before the thread's innermost
 * StoredTimeScope.
 */
#include "database/documents/entity.h"

#include <stdexcept>
#include <utility>

#include "platform/core/world.h"

namespace morvane {
namespace {

thread_local const StoredTime* scopedNow = nullptr;

}  // namespace

StoredTimeScope::StoredTimeScope(StoredTime now) : _previous(std::exchange(scopedNow, &_now)), _now(now) {}

// Brings back the enclosing scope's moment, so nested scopes must end in reverse order.
StoredTimeScope::~StoredTimeScope() { scopedNow = _previous; }

StoredTime StoredNow() {
  if (const World* world = World::CurrentOrNone()) return world->UtcNow();
  if (scopedNow) return *scopedNow;
  throw std::logic_error("A date to store was asked for where no clock runs.");
}

}  // namespace morvane
