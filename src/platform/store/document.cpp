/*
 * Keeps elements in a plain vector and searches it from the front, so a lookup takes time in
 * proportion to the elements. Where Append has added a name twice, Find, Set and operator[] all
 * meet the first one. Pointers and references to values hold only until the elements are next
 * changed.
 */
#include "platform/store/document.h"

#include <algorithm>
#include <utility>

namespace morvane {

Document::Document() = default;
Document::Document(const Document&) = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(const Document&) = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document::Document(std::initializer_list<DocumentElement> elements) : _elements(elements) {}

const StoredValue* Document::Find(std::string_view name) const {
  const auto found = std::ranges::find(_elements, name, &DocumentElement::name);
  return found == _elements.end() ? nullptr : &found->value;
}

StoredValue* Document::Find(std::string_view name) { return const_cast<StoredValue*>(std::as_const(*this).Find(name)); }

const StoredValue& Document::operator[](std::string_view name) const {
  // One null shared by all documents, so the returned reference does not dangle for a missing
  // element.
  static const StoredValue kNull;
  const StoredValue* value = Find(name);
  return value ? *value : kNull;
}

void Document::Append(std::string_view name, StoredValue value) {
  _elements.push_back({std::string(name), std::move(value)});
}

void Document::Set(std::string_view name, StoredValue value) {
  if (StoredValue* present = Find(name)) {
    *present = std::move(value);
  } else {
    Append(name, std::move(value));
  }
}

// Removes every element of that name, not just the first.
void Document::Remove(std::string_view name) {
  std::erase_if(_elements, [name](const DocumentElement& element) { return element.name == name; });
}

void Document::Reserve(std::size_t elements) { _elements.reserve(elements); }

// A wanted null also matches a missing element, as that reads as null. An empty `wanted` matches
// every document.
bool Document::Matches(const Document& wanted) const {
  return std::ranges::all_of(wanted._elements,
                             [this](const DocumentElement& element) { return (*this)[element.name] == element.value; });
}

// Order counts: the same elements in another order are not equal.
bool Document::operator==(const Document& other) const { return _elements == other._elements; }

// The type counts as well: a 32-bit 1 differs from a 64-bit 1.
bool StoredValue::operator==(const StoredValue& other) const { return _value == other._value; }

}  // namespace morvane
