// A moment as a document holds it: UTC, in milliseconds from 1970, negative before that.
#pragma once

#include <chrono>

namespace morvane {

using StoredTime = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace morvane
