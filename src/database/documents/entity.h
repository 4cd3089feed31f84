// The base of the stored documents: an identifier, two dates and a count of updates.
#pragma once

#include <chrono>
#include <cstdint>

#include "database/stored_fields.h"
#include "platform/store/object_id.h"
#include "platform/store/stored_time.h"

namespace morvane {

// The start of year 1, which stands for "never".
inline constexpr StoredTime kMinimumDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// The current world's UTC time as it is stored, or on a thread that runs no world, that of its StoredTimeScope.
// Throws std::logic_error where neither is, rather than store a date that nobody took.
StoredTime StoredNow();

// While it lives, StoredNow on this thread answers this moment: a job on a database thread stores the time at which
// the game asked for it.
class StoredTimeScope {
 public:
  explicit StoredTimeScope(StoredTime now);
  StoredTimeScope(const StoredTimeScope&) = delete;
  ~StoredTimeScope();

 private:
  const StoredTime* _previous;
  StoredTime _now;
};

struct Entity {
  ObjectId Id;  // empty until the first insert
  // Both are stamped by the first insert unless given; a document read from the store is made without a clock.
  StoredTime SystemDateCreate = kMinimumDate;
  StoredTime SystemDateModifier = kMinimumDate;
  std::int32_t Version = 0;

  void Update() {
    SystemDateModifier = StoredNow();
    ++Version;
  }

  void SetId(ObjectId id) { Id = id; }
};

}  // namespace morvane
