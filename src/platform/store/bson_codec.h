// Turns documents into BSON bytes and back.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/document.h"

namespace morvane {

// Both throw StoreError: for a document too large to store, and for bytes that are not BSON.
std::string EncodeBson(const Document& document);
Document DecodeBson(std::string_view bytes);

// The document as extended JSON, for people to read.
std::string ToJson(const Document& document);

}  // namespace morvane
