// A database of named collections of documents, whatever holds them.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/store/document.h"
#include "platform/store/store_error.h"
#include "platform/store/store_write.h"

namespace morvane {

enum class LetterCase { Exact, Ignored };
// Whether a second document may hold the same value of an indexed element, as the letter case compares them.
enum class Uniqueness { Shared, Unique };

// Every operation blocks until the database has answered, throws StoreError when it fails, and may be called from
// several threads at once. A collection that was never written reads as empty.
class DocumentStore {
 public:
  // Answers whether to go on to the next document.
  using Visitor = std::function<bool(Document)>;
  // Told of a stored document that cannot be decoded, by what names it.
  using Damaged = std::function<void(const StoreError&)>;

  virtual ~DocumentStore() = default;

  // Streams the selected documents in natural order. The visitor may use the store.
  virtual void ForEach(std::string_view collection, const DocumentFilter& filter, const Visitor& visit) = 0;
  // The same, but a document whose bytes cannot be decoded goes to `damaged`, and the rest still come.
  virtual void ForEachReadable(std::string_view collection, const DocumentFilter& filter, const Visitor& visit,
                               const Damaged& damaged) = 0;
  // The documents whose text element equals `text` once both are lowered.
  virtual std::vector<Document> FindIgnoringCase(std::string_view collection, std::string_view element,
                                                 std::string_view text) = 0;
  virtual std::size_t Count(std::string_view collection, const DocumentFilter& filter) = 0;
  // Deletes the first selected document and returns it, in one step: of two callers only one gets it.
  virtual std::optional<Document> FindAndDelete(std::string_view collection, const DocumentFilter& filter) = 0;

  // Applies the writes in order. False, with nothing changed, when a claim among them found no document.
  // In SQLite a batch is one transaction. In MongoDB it is a series of writes that are taken back, as far as the
  // database can still be reached, when a later one fails; so claims belong at the front.
  virtual bool WriteAll(std::span<const StoreWrite> writes) = 0;

  // Does nothing when the collection exists.
  virtual void CreateCollection(std::string_view collection) = 0;
  // Keeps an index of this element, for look-ups by it; asking for the same one again changes nothing. A unique index
  // refuses a write that would store a value twice with StoreDuplicate; where stored documents already share a value
  // it is not made, and StoreDuplicate says so.
  virtual void EnsureIndex(std::string_view collection, std::string_view element, LetterCase letterCase,
                           Uniqueness uniqueness) = 0;

  std::vector<Document> Find(std::string_view collection, const DocumentFilter& filter = {},
                             std::size_t limit = std::numeric_limits<std::size_t>::max());
  bool Write(const StoreWrite& write) { return WriteAll({&write, 1}); }
};

}  // namespace morvane
