// Lets a failed expectation show documents as text.
#pragma once

#include <ostream>

#include "platform/store/bson_codec.h"

namespace morvane {

inline void PrintTo(const Document& document, std::ostream* out) { *out << ToJson(document); }
inline void PrintTo(const StoredValue& value, std::ostream* out) { *out << ToJson({{"value", value}}); }

}  // namespace morvane
