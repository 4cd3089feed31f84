/*
 * Holds the parts of the mapping that need no template: the failures, all thrown as StoreError,
 * the number conversions and the names kept alive.
 */
#include "database/document_mapping.h"

#include <cmath>
#include <mutex>
#include <set>

#include <fmt/core.h>

namespace morvane::mapping {

void FailUnexpectedValue() { throw StoreError("the stored value does not fit the field"); }

void FailUnknownElement() { throw StoreError("the element matches no field"); }

// Each enclosing element puts its name in front, so the message grows into a path, such as
// "Inventory: Amount: the stored value does not fit the field".
void FailInside(std::string_view name, const StoreError& failure) {
  throw StoreError(fmt::format("{}: {}", name, failure.what()));
}

std::int64_t ToSigned(std::uint64_t value) {
  if (!std::in_range<std::int64_t>(value)) throw StoreError(fmt::format("{} is too large to store.", value));
  return static_cast<std::int64_t>(value);
}

std::int64_t ReadWholeNumber(const StoredValue& value) {
  // Up to 2^53 a double holds every whole number exactly. So 3.0 reads as 3, while 3.5 or NaN
  // falls through to Expect and throws.
  constexpr double kLargestExactDouble = 0x1p53;
  if (const auto* narrow = value.As<std::int32_t>()) return *narrow;
  if (const auto* real = value.As<double>();
      real && std::abs(*real) <= kLargestExactDouble && std::trunc(*real) == *real) {
    return static_cast<std::int64_t>(*real);
  }
  return Expect<std::int64_t>(value);
}

double ReadRealNumber(const StoredValue& value) {
  const auto* real = value.As<double>();
  return real ? *real : static_cast<double>(ReadWholeNumber(value));
}

std::string_view KeepName(const std::string& name) {
  // Only ever added to, so no world can tell what another has read.
  static std::mutex mutex;
  // A set never moves its strings when others are inserted, so the views handed out earlier stay
  // valid.
  static std::set<std::string> names;
  const std::scoped_lock lock(mutex);
  return *names.insert(name).first;
}

}  // namespace morvane::mapping
