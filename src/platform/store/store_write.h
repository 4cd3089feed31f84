// One change to a collection, as a value, so that several can be handed to a store together.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/document.h"

namespace morvane {

// Selects the documents in which each of these elements has exactly this value, type included. Values are only ever
// compared, never read as operators or patterns; null also selects a missing element. No elements select everything.
using DocumentFilter = Document;

inline DocumentFilter FilterById(StoredValue id) { return {{kIdElement, std::move(id)}}; }

// Every kind but Insert and the two claims does nothing when its filter selects nothing.
struct StoreWrite {
  enum class Kind {
    Insert,
    Replace,
    SetElements,
    SetEvery,
    RemoveFromArray,
    DeleteOne,
    DeleteMany,
    Claim,
    ClaimElements
  };

  // The document carries its `_id`; one that is stored already fails the write.
  static StoreWrite Insert(std::string_view collection, Document document);
  // Replaces the stored document of the same `_id`.
  static StoreWrite Replace(std::string_view collection, Document document);
  // Sets these elements of the first selected document and leaves the rest.
  static StoreWrite SetElements(std::string_view collection, DocumentFilter filter, Document elements);
  // The same for every selected document, in one request. In MongoDB it is not taken back when a later write of its
  // batch fails, so it suits what may be done again, as a renewal, and belongs at the end.
  static StoreWrite SetEvery(std::string_view collection, DocumentFilter filter, Document elements);
  // Takes every entry equal to `entry` out of one array of the first selected document that holds such an entry.
  static StoreWrite RemoveFromArray(std::string_view collection, DocumentFilter filter, std::string_view array,
                                    StoredValue entry);
  static StoreWrite DeleteOne(std::string_view collection, DocumentFilter filter);
  static StoreWrite DeleteMany(std::string_view collection, DocumentFilter filter);
  // Deletes the first selected document, which only one claimant can do. Without one, the whole batch is called off.
  static StoreWrite Claim(std::string_view collection, DocumentFilter filter);
  // Sets these elements of the first selected document, as one conditional write: without one, the whole batch is
  // called off. A filter of the values that were read lets only one of several writers change them.
  static StoreWrite ClaimElements(std::string_view collection, DocumentFilter filter, Document elements);

  bool IsClaim() const { return kind == Kind::Claim || kind == Kind::ClaimElements; }

  Kind kind;
  std::string collection;
  DocumentFilter filter;
  // The document to store, the elements to set, or the array's name with the entry to remove.
  Document content;
};

}  // namespace morvane
