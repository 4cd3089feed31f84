// A typed view of one collection, narrowed field by field and answered by the database.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "database/document_mapping.h"
#include "platform/core/log.h"
#include "platform/store/document_store.h"

namespace morvane {

// A value that needs no world, so another thread may keep one and read through it:
//
//   MarketItemRepository::Query().Where(&MarketItem::Owner, nickname).Count()
template <class T>
class DocumentQuery {
 public:
  explicit DocumentQuery(std::shared_ptr<DocumentStore> store) : _store(std::move(store)) {}

  template <class Field, class Owner>
  DocumentQuery Where(Field Owner::*field, const std::type_identity_t<Field>& value) const {
    DocumentQuery narrowed = *this;
    narrowed._filter.Append(ElementName<T>(field), ToStoredValue(value));
    return narrowed;
  }

  // In the database's natural order.
  std::vector<T> ToList() const {
    std::vector<T> list;
    _store->ForEach(T::kCollectionName, _filter, [&](const Document& document) {
      list.push_back(Read(document));
      return true;
    });
    return list;
  }

  // The same without the documents that cannot be read, whether their bytes or their fields are damaged, each of
  // which is named in the error log and counted in `setAside`: one damaged document keeps no other from being read.
  std::vector<T> ReadableList(size_t* setAside = nullptr) const {
    return ReadableList([&](const StoreError& failure) {
      Log::Error("{} It is set aside.", failure.what());
      if (setAside) ++*setAside;
    });
  }

  // The same, with each damaged document handed to `aside` instead.
  template <class Aside>
  std::vector<T> ReadableList(const Aside& aside) const {
    std::vector<T> list;
    const auto read = [&](const Document& document) {
      try {
        list.push_back(Read(document));
      } catch (const StoreError& failure) {
        aside(failure);
      }
      return true;
    };
    _store->ForEachReadable(T::kCollectionName, _filter, read, aside);
    return list;
  }

  std::size_t Count() const { return _store->Count(T::kCollectionName, _filter); }
  std::optional<T> FirstOrDefault() const { return Only(_store->Find(T::kCollectionName, _filter, 1)); }
  // Throws StoreError when two documents match.
  std::optional<T> SingleOrDefault() const { return Only(_store->Find(T::kCollectionName, _filter, 2)); }

  // The same for the one document of the whole collection whose text equals this one apart from case.
  std::optional<T> SingleIgnoringCase(std::string T::*field, std::string_view text) const {
    return Only(_store->FindIgnoringCase(T::kCollectionName, ElementName<T>(field), text));
  }

  const DocumentFilter& Filter() const { return _filter; }

  static T Read(const Document& document) {
    try {
      return FromDocument<T>(document);
    } catch (const StoreError& failure) {
      const auto* id = document[kIdElement].As<ObjectId>();
      mapping::FailInside("Cannot read " + std::string(T::kCollectionName) + (id ? " " + id->ToString() : ""), failure);
    }
  }

 private:
  static std::optional<T> Only(const std::vector<Document>& found) {
    if (found.size() > 1) throw StoreError("More than one " + std::string(T::kCollectionName) + " matches.");
    return found.empty() ? std::nullopt : std::optional(Read(found.front()));
  }

  std::shared_ptr<DocumentStore> _store;
  DocumentFilter _filter;
};

}  // namespace morvane
