// Finds the dates in a game's database that no clock of the test's run can have given.
#pragma once

#include <string>
#include <vector>

#include "platform/store/document_store.h"
#include "platform/store/stored_time.h"

namespace morvane {

// One line for each date of each document that lies outside [from, to]: its collection, id, element and date. A date
// that stands for "never" (the last login of an account that never logged in) may be the year 1.
std::vector<std::string> DatesOutside(DocumentStore& store, StoredTime from, StoredTime to);

}  // namespace morvane
