// An untyped document: an ordered list of named values, in the types of BSON.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/object_id.h"
#include "platform/store/stored_time.h"

namespace morvane {

inline constexpr char kIdElement[] = "_id";

class StoredValue;
struct DocumentElement;

using StoredArray = std::vector<StoredValue>;

// A value of a BSON type that has no counterpart here, carried along so that rewriting a document does not lose it.
struct OpaqueValue {
  std::string bson;

  bool operator==(const OpaqueValue&) const = default;
};

class Document {
 public:
  Document(std::initializer_list<DocumentElement> elements);
  // Declared here and defined apart, because an element's type is not complete yet.
  Document();
  Document(const Document&);
  Document(Document&&) noexcept;
  Document& operator=(const Document&);
  Document& operator=(Document&&) noexcept;
  ~Document();

  const StoredValue* Find(std::string_view name) const;
  StoredValue* Find(std::string_view name);
  // The element's value; a missing element reads as null.
  const StoredValue& operator[](std::string_view name) const;

  // Adds an element at the end without looking for one of that name.
  void Append(std::string_view name, StoredValue value);
  // Changes the element where it stands, or appends it.
  void Set(std::string_view name, StoredValue value);
  void Remove(std::string_view name);
  void Reserve(std::size_t elements);

  // Whether each element of `wanted` has that very value here.
  bool Matches(const Document& wanted) const;

  const std::vector<DocumentElement>& Elements() const { return _elements; }

  bool operator==(const Document& other) const;

 private:
  std::vector<DocumentElement> _elements;
};

class StoredValue {
 public:
  using Variant = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, double, std::string, StoredTime,
                               ObjectId, StoredArray, Document, OpaqueValue>;

  StoredValue() = default;
  StoredValue(std::nullptr_t) {}
  StoredValue(bool value) : _value(value) {}
  StoredValue(std::int32_t value) : _value(value) {}
  StoredValue(std::int64_t value) : _value(value) {}
  StoredValue(double value) : _value(value) {}
  StoredValue(const char* value) : _value(std::string(value)) {}
  StoredValue(std::string_view value) : _value(std::string(value)) {}
  StoredValue(std::string value) : _value(std::move(value)) {}
  StoredValue(StoredTime value) : _value(value) {}
  StoredValue(ObjectId value) : _value(value) {}
  StoredValue(StoredArray value) : _value(std::move(value)) {}
  StoredValue(Document value) : _value(std::move(value)) {}
  StoredValue(OpaqueValue value) : _value(std::move(value)) {}

  bool IsNull() const { return _value.index() == 0; }

  // The value if it is a T, else null.
  template <typename T>
  const T* As() const {
    return std::get_if<T>(&_value);
  }
  template <typename T>
  T* As() {
    return std::get_if<T>(&_value);
  }

  const Variant& Get() const { return _value; }

  bool operator==(const StoredValue& other) const;

 private:
  Variant _value;
};

struct DocumentElement {
  std::string name;
  StoredValue value;

  bool operator==(const DocumentElement&) const = default;
};

}  // namespace morvane
