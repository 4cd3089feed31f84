/*
 * Builds each kind of write as a finished value and runs nothing against a database. The two kinds
 * that store a whole document derive their filter from its _id, while the others take the caller's
 * filter as given. What content holds depends on the kind; deletes and Claim leave it empty.
 */
#include "platform/store/store_write.h"

#include "platform/store/store_error.h"

namespace morvane {
namespace {

DocumentFilter SelectItself(const Document& document) {
  // Tested before the element is read, so a document without an _id ends in an error and no
  // StoreWrite is made.
  if (!document.Find(kIdElement)) throw StoreError("A document without an _id cannot be stored.");
  return FilterById(document[kIdElement]);
}

}  // namespace

StoreWrite StoreWrite::Insert(std::string_view collection, Document document) {
  // Braced initialisers are evaluated from left to right, so SelectItself reads the _id before the
  // document is moved away. Moving content ahead of filter in StoreWrite would break that.
  return {Kind::Insert, std::string(collection), SelectItself(document), std::move(document)};
}

StoreWrite StoreWrite::Replace(std::string_view collection, Document document) {
  return {Kind::Replace, std::string(collection), SelectItself(document), std::move(document)};
}

StoreWrite StoreWrite::SetElements(std::string_view collection, DocumentFilter filter, Document elements) {
  return {Kind::SetElements, std::string(collection), std::move(filter), std::move(elements)};
}

StoreWrite StoreWrite::SetEvery(std::string_view collection, DocumentFilter filter, Document elements) {
  return {Kind::SetEvery, std::string(collection), std::move(filter), std::move(elements)};
}

StoreWrite StoreWrite::RemoveFromArray(std::string_view collection, DocumentFilter filter, std::string_view array,
                                       StoredValue entry) {
  // Name and entry become a document of one element: the array "friends" with the entry 7 gives
  // {friends: 7}.
  return {Kind::RemoveFromArray, std::string(collection), std::move(filter), {{std::string(array), std::move(entry)}}};
}

StoreWrite StoreWrite::DeleteOne(std::string_view collection, DocumentFilter filter) {
  return {Kind::DeleteOne, std::string(collection), std::move(filter), {}};
}

StoreWrite StoreWrite::DeleteMany(std::string_view collection, DocumentFilter filter) {
  return {Kind::DeleteMany, std::string(collection), std::move(filter), {}};
}

StoreWrite StoreWrite::Claim(std::string_view collection, DocumentFilter filter) {
  return {Kind::Claim, std::string(collection), std::move(filter), {}};
}

StoreWrite StoreWrite::ClaimElements(std::string_view collection, DocumentFilter filter, Document elements) {
  return {Kind::ClaimElements, std::string(collection), std::move(filter), std::move(elements)};
}

}  // namespace morvane
