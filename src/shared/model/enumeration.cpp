/*
 * Throws on behalf of Enumeration::FromId; not being constexpr, it turns an unknown identifier in
 * a constant expression into a compile error.
 */
#include "shared/model/enumeration.h"

#include <stdexcept>

#include <fmt/core.h>

namespace morvane {

void ThrowUnknownId(int id, std::string_view catalogue) {
  throw std::invalid_argument(fmt::format("{} is not async valid id in {}", id, catalogue));
}

}  // namespace morvane
