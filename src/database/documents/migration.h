// The record that a migration has been applied; it is never changed or deleted.
#pragma once

#include <string>

#include "database/documents/entity.h"
#include "database/version_number.h"

namespace morvane {

struct IMigrationKey {
  std::string Name;
  VersionNumber Version;

  bool operator==(const IMigrationKey&) const = default;
};

struct Migration : IMigrationKey {
  static constexpr std::string_view kCollectionName = "Migration";

  ObjectId Id;
  StoredTime SystemDateCreate = kMinimumDate;
  MORVANE_STORED_FIELDS(Id, SystemDateCreate, Name, Version)
};

}  // namespace morvane
