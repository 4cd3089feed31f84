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

// The current world's UTC time as it is stored; the minimum date on a thread that runs no world.
StoredTime StoredNow();

struct Entity {
  ObjectId Id;  // empty until the first insert
  StoredTime SystemDateCreate = StoredNow();
  StoredTime SystemDateModifier = SystemDateCreate;
  std::int32_t Version = 0;

  void Update() {
    SystemDateModifier = StoredNow();
    ++Version;
  }

  void SetId(ObjectId id) { Id = id; }
};

}  // namespace morvane
