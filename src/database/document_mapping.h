// The rules by which a stored type becomes a document and is read back. They are a stored format.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/stored_fields.h"
#include "database/version_number.h"
#include "platform/store/document.h"
#include "platform/store/store_error.h"
#include "shared/model/character_main_quest.h"

namespace morvane {

namespace mapping {

// Met by a type that derives from Enumeration of itself.
template <class T>
concept Catalogue = std::derived_from<T, Enumeration<T>>;

// A type without a value_type simply fails the test, so the mapping can ask this of any type.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

[[noreturn]] void FailUnexpectedValue();
[[noreturn]] void FailUnknownElement();
[[noreturn]] void FailInside(std::string_view name, const StoreError& failure);
std::int64_t ToSigned(std::uint64_t value);
// An operator's edit may have changed the width of a number, so these two take any that loses nothing.
std::int64_t ReadWholeNumber(const StoredValue& value);
double ReadRealNumber(const StoredValue& value);
// Catalogue values only view their names; this keeps one alive that the catalogue does not have.
std::string_view KeepName(const std::string& name);

// The reference comes from inside `value`, so it must not outlive it. Null fails here as well,
// which is why callers that accept null test for it first.
template <class T>
const T& Expect(const StoredValue& value) {
  if (const T* found = value.As<T>()) return *found;
  FailUnexpectedValue();
}

struct CatalogueRecord {
  std::string Name;
  std::uint8_t Id = 0;
  MORVANE_STORED_FIELDS(Name, Id)
};

// Name and Id are listed again because this type's field list hides the one it inherits; left out,
// they would not be stored.
struct MainQuestRecord : CatalogueRecord {
  bool IsDone = false;
  bool IsAccepted = false;
  std::uint8_t FirstProgress = 0;
  std::uint8_t SecondProgress = 0;
  MORVANE_STORED_FIELDS(Name, Id, IsDone, IsAccepted, FirstProgress, SecondProgress)
};

// The catalogue's own member is used only if both id and name agree. If the record says 3 "Old"
// and the catalogue has 3 "New", the result is a value with 3 and "Old", so saving it again writes
// back what was read.
template <Catalogue T>
T FromRecord(const CatalogueRecord& record) {
  const std::optional<T> member = T::Find(record.Id);
  return member && member->Name == record.Name ? *member : T(record.Id, KeepName(record.Name));
}

}  // namespace mapping

template <StoredRecord T>
Document ToDocument(const T& record);
template <StoredRecord T>
T FromDocument(const Document& document);

// The first branch that fits the type is the only one compiled, so their order matters.
// CharacterMainQuest is itself a catalogue type and must come before that branch, or its progress
// would be dropped.
template <class T>
StoredValue ToStoredValue(const T& value) {
  if constexpr (mapping::Optional<T>) {
    // An absent value becomes null but an optional that holds an empty list becomes an empty
    // array, so the two remain distinct when read back.
    return value ? ToStoredValue(*value) : StoredValue();
  } else if constexpr (mapping::List<T>) {
    StoredArray array;
    array.reserve(value.size());
    for (const auto& entry : value) array.push_back(ToStoredValue(entry));
    return array;
  } else if constexpr (StoredRecord<T>) {
    return ToDocument(value);
  } else if constexpr (std::same_as<T, CharacterMainQuest>) {
    return ToDocument(mapping::MainQuestRecord{{std::string(value.Name), value.Id},
                                               value.IsDone,
                                               value.IsAccepted,
                                               value.FirstProgress,
                                               value.SecondProgress});
  } else if constexpr (mapping::Catalogue<T>) {
    return ToDocument(mapping::CatalogueRecord{std::string(value.Name), value.Id});
  } else if constexpr (std::same_as<T, VersionNumber>) {
    return value.ToString();
  } else if constexpr (std::same_as<T, std::uint64_t>) {
    // The store's whole numbers are signed, so a value of 2^63 or more throws instead of turning
    // negative.
    return mapping::ToSigned(value);
  } else if constexpr (std::same_as<T, float>) {
    // Widening is exact, so casting back on reading gives the same float.
    return static_cast<double>(value);
  } else if constexpr (std::is_enum_v<T> || std::same_as<T, std::uint8_t> || std::same_as<T, std::uint16_t>) {
    return static_cast<std::int32_t>(value);
  } else {
    return value;
  }
}

// Mirrors ToStoredValue branch by branch; a change to one needs the same change in the other, or
// stored documents no longer read back.
template <class T>
T FromStoredValue(const StoredValue& value) {
  using mapping::Expect;
  if constexpr (mapping::Optional<T>) {
    return value.IsNull() ? T() : T(FromStoredValue<typename T::value_type>(value));
  } else if constexpr (mapping::List<T>) {
    T list;
    // A null list reads as an empty one; a field that must tell the two apart has to be an
    // optional list.
    if (value.IsNull()) return list;
    for (const StoredValue& entry : Expect<StoredArray>(value)) {
      list.push_back(FromStoredValue<typename T::value_type>(entry));
    }
    return list;
  } else if constexpr (StoredRecord<T>) {
    return FromDocument<T>(Expect<Document>(value));
  } else if constexpr (std::same_as<T, CharacterMainQuest>) {
    const auto record = FromStoredValue<mapping::MainQuestRecord>(value);
    // FromRecord restores only id and name, from the catalogue or the record, so the progress is
    // copied over afterwards.
    auto quest = mapping::FromRecord<T>(record);
    quest.IsDone = record.IsDone;
    quest.IsAccepted = record.IsAccepted;
    quest.FirstProgress = record.FirstProgress;
    quest.SecondProgress = record.SecondProgress;
    return quest;
  } else if constexpr (mapping::Catalogue<T>) {
    return value.IsNull() ? T() : mapping::FromRecord<T>(FromStoredValue<mapping::CatalogueRecord>(value));
  } else if constexpr (std::same_as<T, VersionNumber>) {
    if (const auto version = VersionNumber::TryParse(Expect<std::string>(value))) return *version;
    mapping::FailUnexpectedValue();
  } else if constexpr (std::same_as<T, std::string>) {
    // Null is accepted for a plain string, and the next save writes it as an empty string.
    return value.IsNull() ? T() : Expect<T>(value);
  } else if constexpr (std::same_as<T, float>) {
    return static_cast<float>(mapping::ReadRealNumber(value));
  } else if constexpr (std::is_enum_v<T>) {
    // The number is checked against the underlying type, not against the named enumerators, so a
    // number without a name still gets through.
    return static_cast<T>(FromStoredValue<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    const std::int64_t number = mapping::ReadWholeNumber(value);
    // Stops a silent wrap: for a uint8_t field, 300 would otherwise become 44 and -1 would become
    // 255.
    if (!std::in_range<T>(number)) mapping::FailUnexpectedValue();
    return static_cast<T>(number);
  } else {
    return Expect<T>(value);
  }
}

// Every field becomes one element, an absent one null. Throws StoreError for a number that cannot be stored.
template <StoredRecord T>
Document ToDocument(const T& record) {
  Document document;
  document.Reserve(T::kElementNames.size());
  // The names and StoredFields() run in parallel. The comma fold goes strictly left to right, so
  // each step of the pointer lands on the name of the field being written.
  const std::string_view* name = T::kElementNames.data();
  std::apply([&](const auto&... field) { (document.Append(*name++, ToStoredValue(field)), ...); },
             record.StoredFields());
  return document;
}

// A missing element leaves its field at the default. An element that matches no field, or does not fit its field,
// throws StoreError: saving the record again would lose it.
template <StoredRecord T>
T FromDocument(const Document& document) {
  T record;
  // The outer loop follows the document, so the order of its elements does not matter. Should a
  // name occur twice, the later value replaces the earlier.
  for (const DocumentElement& element : document.Elements()) {
    const std::string_view* name = T::kElementNames.data();
    const auto readIfNamed = [&]<class Field>(Field& field) {
      // The pointer advances on a mismatch too, which keeps it level with the field that the fold
      // tries next.
      if (*name++ != element.name) return false;
      field = FromStoredValue<Field>(element.value);
      return true;
    };
    try {
      // The fold stops at the first field that takes the element, and is false only when none did.
      const bool known = std::apply([&](auto&... field) { return (readIfNamed(field) || ...); }, record.StoredFields());
      if (!known) mapping::FailUnknownElement();
    } catch (const StoreError& failure) {
      // Also catches the unknown element thrown just above, so that message carries the element's
      // name too.
      mapping::FailInside(element.name, failure);
    }
  }
  return record;
}

// The name of the element in which a field of T is stored.
template <StoredRecord T, class Field, class Owner>
std::string_view ElementName(Field Owner::*member) {
  // A member pointer has no name to ask for, so the member's address inside a probe object is
  // compared with that of each stored field.
  const T probe{};
  const void* wanted = &(probe.*member);
  std::size_t index = 0;
  // `++index == 0` is never true; it only counts a miss and lets the fold go on. For
  // CharacterInventory::Amount, ScriptedItemId misses and index becomes 1, then Amount matches and
  // index stays 1.
  std::apply([&](const auto&... field) { return ((wanted == &field || ++index == 0) || ...); }, probe.StoredFields());
  // A member that is not a stored field leaves index equal to the number of names, which `at`
  // rejects by throwing.
  return T::kElementNames.at(index);
}

}  // namespace morvane
