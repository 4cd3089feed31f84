/*
 * Encoding and decoding are two recursive walks over the same tree of values. ValueWriter and
 * AppendElements call each other to fill a libbson buffer, and ReadValue and ReadEach do the same
 * to turn an iterator into documents and arrays. A type that ReadValue has no case for becomes an
 * OpaqueValue, which ValueWriter later unpacks again. Append failures travel up as false until
 * Build throws, whereas unreadable bytes throw where they are met.
 */
#include "platform/store/bson_codec.h"

#include <algorithm>
#include <memory>

#include <bson/bson.h>

#include "platform/store/store_error.h"

namespace morvane {
namespace {

// MongoDB's own limits, so that what one back end stores the other can.
constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;
// The outermost document has depth 0, so 100 levels inside it can be read and the next one throws.
// This bounds the recursion on stored bytes.
constexpr int kMaxDepth = 100;

// Owns the bson_t, so that its memory is released on a throw too. A copy would release the same
// buffer twice.
struct BsonBuilder {
  BsonBuilder() { bson_init(&bson); }
  BsonBuilder(const BsonBuilder&) = delete;
  BsonBuilder& operator=(const BsonBuilder&) = delete;
  ~BsonBuilder() { bson_destroy(&bson); }

  std::string Bytes() const { return {reinterpret_cast<const char*>(bson_get_data(&bson)), bson.len}; }

  bson_t bson;
};

void RequireReadable(bool readable) {
  if (!readable) throw StoreError("A stored document is not valid BSON.");
}

// The iterator points into `bytes` and copies nothing, so they must outlive it.
bson_iter_t IteratorOver(std::string_view bytes) {
  bson_iter_t iterator;
  RequireReadable(!bytes.empty() && bson_iter_init_from_data(
                                        &iterator, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return iterator;
}

bool AppendElements(bson_t* target, const Document& document);

// Appends one value under `key`; each overload answers whether it fitted.
struct ValueWriter {
  // The writer borrows the key, which has to stay alive until the append returns.
  bson_t* target;
  const char* key;
  int keyLength;

  bool operator()(std::nullptr_t) const { return bson_append_null(target, key, keyLength); }
  bool operator()(bool value) const { return bson_append_bool(target, key, keyLength, value); }
  bool operator()(std::int32_t value) const { return bson_append_int32(target, key, keyLength, value); }
  bool operator()(std::int64_t value) const { return bson_append_int64(target, key, keyLength, value); }
  bool operator()(double value) const { return bson_append_double(target, key, keyLength, value); }

  bool operator()(const std::string& value) const {
    return bson_append_utf8(target, key, keyLength, value.data(), static_cast<int>(value.size()));
  }

  bool operator()(StoredTime value) const {
    return bson_append_date_time(target, key, keyLength, value.time_since_epoch().count());
  }

  bool operator()(const ObjectId& value) const {
    bson_oid_t id;
    bson_oid_init_from_data(&id, value.bytes.data());
    return bson_append_oid(target, key, keyLength, &id);
  }

  // BSON keeps an array as a document whose keys are the positions "0", "1" and so on. Between
  // begin and end the child writes into the target's buffer, so the target takes no other append
  // until the end.
  bool operator()(const StoredArray& values) const {
    bson_t array;
    if (!bson_append_array_begin(target, key, keyLength, &array)) return false;
    for (std::size_t index = 0; index < values.size(); ++index) {
      if (!Append(&array, std::to_string(index), values[index])) return false;
    }
    return bson_append_array_end(target, &array);
  }

  // The order of the && matters: open, fill, close, stopping at the first that fails.
  bool operator()(const Document& value) const {
    bson_t embedded;
    return bson_append_document_begin(target, key, keyLength, &embedded) && AppendElements(&embedded, value) &&
           bson_append_document_end(target, &embedded);
  }

  // The bytes hold a document with a single element. The iterator has to step onto it before it
  // can be appended, now under the real key.
  bool operator()(const OpaqueValue& value) const {
    bson_iter_t only = IteratorOver(value.bson);
    return bson_iter_next(&only) && bson_append_iter(target, key, keyLength, &only);
  }

  static bool Append(bson_t* parent, const std::string& name, const StoredValue& value) {
    return std::visit(ValueWriter{parent, name.c_str(), static_cast<int>(name.size())}, value.Get());
  }
};

bool AppendElements(bson_t* target, const Document& document) {
  return std::ranges::all_of(document.Elements(), [target](const DocumentElement& element) {
    return ValueWriter::Append(target, element.name, element.value);
  });
}

StoredValue ReadValue(const bson_iter_t& at, int depth);

// Hands `add` each key and value in stored order. The key points into the bytes being read, so
// whoever keeps it must copy it.
template <typename Add>
void ReadEach(bson_iter_t& iterator, int depth, Add add) {
  RequireReadable(depth <= kMaxDepth);
  while (bson_iter_next(&iterator)) add(bson_iter_key(&iterator), ReadValue(iterator, depth));
  // The iteration ends the same way at damage as at the end; only this offset tells them apart.
  RequireReadable(iterator.err_off == 0);
}

// Appending without a search keeps repeated names, so they survive a rewrite.
Document ReadDocument(bson_iter_t&& iterator, int depth) {
  Document document;
  ReadEach(iterator, depth, [&](const char* name, StoredValue value) { document.Append(name, std::move(value)); });
  return document;
}

// Ignores the stored keys and goes by order alone: keys "0" and "5" give an array of two.
StoredArray ReadArray(bson_iter_t&& iterator, int depth) {
  StoredArray array;
  ReadEach(iterator, depth, [&](const char*, StoredValue value) { array.push_back(std::move(value)); });
  return array;
}

bson_iter_t Inside(const bson_iter_t& at) {
  bson_iter_t inner;
  RequireReadable(bson_iter_recurse(&at, &inner));
  return inner;
}

StoredValue ReadValue(const bson_iter_t& at, int depth) {
  switch (bson_iter_type(&at)) {
    case BSON_TYPE_NULL: return nullptr;
    case BSON_TYPE_BOOL: return bson_iter_bool(&at);
    case BSON_TYPE_INT32: return bson_iter_int32(&at);
    case BSON_TYPE_INT64: return bson_iter_int64(&at);
    case BSON_TYPE_DOUBLE: return bson_iter_double(&at);
    case BSON_TYPE_DATE_TIME: return StoredTime(std::chrono::milliseconds(bson_iter_date_time(&at)));
    case BSON_TYPE_DOCUMENT: return ReadDocument(Inside(at), depth + 1);
    case BSON_TYPE_ARRAY: return ReadArray(Inside(at), depth + 1);
    case BSON_TYPE_UTF8: {
      std::uint32_t length = 0;
      const char* text = bson_iter_utf8(&at, &length);
      // Taking the length from BSON keeps text that contains zero bytes whole.
      return std::string(text, length);
    }
    case BSON_TYPE_OID: {
      ObjectId id;
      std::ranges::copy(bson_iter_oid(&at)->bytes, id.bytes.begin());
      return id;
    }
    default: {
      // An iterator's value cannot stand alone, so it is wrapped in a document under an empty key.
      // A regular expression, for example, is held this way, while its real name stays with the
      // DocumentElement.
      BsonBuilder holder;
      RequireReadable(bson_append_iter(&holder.bson, "", 0, &at));
      return OpaqueValue{holder.Bytes()};
    }
  }
}

// The size is checked once everything is appended: exactly 16777216 bytes pass, one more throws.
// ToJson comes through here too, so it can throw as well.
void Build(BsonBuilder& builder, const Document& document) {
  if (!AppendElements(&builder.bson, document) || builder.bson.len > kMaxDocumentBytes) {
    throw StoreError("A document is too large to store.");
  }
}

}  // namespace

std::string EncodeBson(const Document& document) {
  BsonBuilder builder;
  Build(builder, document);
  return builder.Bytes();
}

Document DecodeBson(std::string_view bytes) { return ReadDocument(IteratorOver(bytes), 0); }

std::string ToJson(const Document& document) {
  BsonBuilder builder;
  Build(builder, document);
  // The text is allocated by libbson and must go back through bson_free. It is null when the
  // conversion fails, which gives an empty string.
  const std::unique_ptr<char, decltype(&bson_free)> json(bson_as_canonical_extended_json(&builder.bson, nullptr),
                                                         &bson_free);
  return json ? json.get() : "";
}

}  // namespace morvane
