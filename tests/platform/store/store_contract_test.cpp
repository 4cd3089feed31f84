// What every back end of the document store must do.
#include <atomic>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

#include "platform/store/sqlite_store.h"
#include "support/document_printer.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// TearDown empties exactly these two collections, so a test that wrote to a third would leave its
// documents behind.
constexpr char kPets[] = "Pets";
constexpr char kBills[] = "Bills";

// Each test runs once per back end named at the end of the file. "SqliteWithIndexes" is the memory
// store again with indexes on the elements that the tests filter by, so an answer that changes
// with an index fails here.
class StoreContract : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "MongoDb") {
      _store = _server.emplace().OpenNewDatabase();
      return;
    }
    _store = OpenMemoryStore();
    if (GetParam() != "SqliteWithIndexes") return;
    // The same element is indexed once for each letter case, and both indexes must live side by
    // side. They are shared because many tests store one name twice, which a unique index would
    // refuse.
    _store->EnsureIndex(kPets, "Name", LetterCase::Exact, Uniqueness::Shared);
    _store->EnsureIndex(kPets, "Name", LetterCase::Ignored, Uniqueness::Shared);
    _store->EnsureIndex(kPets, "Owner", LetterCase::Exact, Uniqueness::Shared);
  }

  // GoogleTest calls this even when SetUp has thrown, and then there may be no store. The empty
  // filter selects every document.
  void TearDown() override {
    if (!_store) return;
    for (const char* collection : {kPets, kBills}) _store->Write(StoreWrite::DeleteMany(collection, {}));
  }

  // Passing nullptr stores an element that is null, which is not the same document as one without
  // the element.
  static Document Pet(int id, StoredValue name, StoredValue owner = "ann") {
    return {{kIdElement, id}, {"Name", std::move(name)}, {"Owner", std::move(owner)}};
  }

  // All pets go in as one batch, so a refused one throws and takes the others with it.
  void Insert(const std::vector<Document>& pets) {
    std::vector<StoreWrite> writes;
    for (const Document& pet : pets) writes.push_back(StoreWrite::Insert(kPets, pet));
    _store->WriteAll(writes);
  }

  // Works only for documents with a 32-bit integer as identifier, because the result of As is
  // dereferenced unchecked. The bills that carry an ObjectId can't go through it.
  static std::vector<int> IdsOf(const std::vector<Document>& documents) {
    std::vector<int> ids;
    for (const Document& document : documents) ids.push_back(*document[kIdElement].As<std::int32_t>());
    return ids;
  }

  // Keeps the order in which Find returns the documents, which many tests compare with the order
  // of insertion.
  std::vector<int> Ids(const DocumentFilter& filter = {}) { return IdsOf(_store->Find(kPets, filter)); }

  // Members are destroyed in reverse order, so the store is released before the server that it
  // talks to. The server exists only for "MongoDb".
  std::optional<TestMongoDb> _server;
  std::shared_ptr<DocumentStore> _store;
};

TEST_P(StoreContract, KeepsEveryValueWithItsTypeAndPlace) {
  // Values that a careless conversion would change: a 64-bit 7 that would fit 32 bits, a real 2.0
  // that looks whole, a time long before 1970. The text has an explicit length of 8 bytes, 2 + 2 +
  // 1 + 2 + 1, because a plain literal would end at the zero byte in its middle.
  const Document stored{{kIdElement, ObjectId::Generate()},
                        {"Null", nullptr},
                        {"Flag", true},
                        {"Narrow", -7},
                        {"Wide", std::int64_t{7}},
                        {"Largest", std::numeric_limits<std::int64_t>::max()},
                        {"Real", 2.0},
                        {"Text", std::string("Żó\0łw", 8)},
                        {"YearOne", StoredTime(std::chrono::sys_days(std::chrono::year(1) / 1 / 1))},
                        {"List", StoredArray{1, Document{{"Inner", StoredArray{}}}, nullptr}}};
  Insert({stored});

  EXPECT_THAT(_store->Find(kPets, FilterById(stored[kIdElement])), ElementsAre(stored));
  EXPECT_THAT(_store->Find(kBills), IsEmpty());
}

TEST_P(StoreContract, SelectsAndCountsByEveryElementOfAFilter) {
  // The identifiers are out of order so that insertion order and identifier order can be told
  // apart. The last document has neither a name nor an owner.
  Insert({Pet(3, "Rex"), Pet(1, "Tom"), Pet(2, "Rex", "bob"), Pet(4, "rex", nullptr), {{kIdElement, 5}}});

  // Pet 3 was inserted before pet 2 and comes first. Pet 4 is "rex" and stays out, as a plain
  // filter respects case.
  EXPECT_THAT(Ids({{"Name", "Rex"}}), ElementsAre(3, 2));
  EXPECT_THAT(Ids({{"Name", "Rex"}, {"Owner", "bob"}}), ElementsAre(2));
  EXPECT_THAT(Ids({{kIdElement, 1}, {"Owner", "bob"}}), IsEmpty());
  // A null in a filter selects both the stored null of pet 4 and the missing element of pet 5.
  EXPECT_THAT(Ids({{"Owner", nullptr}}), ElementsAre(4, 5));
  // The last argument limits the number of documents, and the limit takes the first ones inserted.
  EXPECT_THAT(IdsOf(_store->Find(kPets, {}, 2)), ElementsAre(3, 1));
  EXPECT_EQ(_store->Count(kPets, {{"Owner", "ann"}}), 2U);
  EXPECT_EQ(_store->Count(kPets, {{"Owner", "eve"}}), 0U);
}

TEST_P(StoreContract, IgnoresCaseAndNothingElse) {
  // The octal escape ends after three digits, so the c behind it is a letter of its own, where a
  // hexadecimal escape would have swallowed it.
  Insert({Pet(1, "Żółw"), Pet(2, "ДРАКОН"), Pet(3, "a.c"), Pet(4, "abc"), Pet(5, "ab\001c"), Pet(6, nullptr)});

  // Only letter case is folded. "zolw" finds nothing because accents count, "ab" because the whole
  // value must match and not its beginning, and "A.C" finds pet 3 but not "abc" because the dot is
  // no wildcard. The empty text must not find the null name of pet 6.
  const std::pair<std::string, std::vector<int>> cases[] = {{"żÓŁW", {1}}, {"дракон", {2}}, {"A.C", {3}},
                                                            {"ABC", {4}},  {"zolw", {}},    {"ab", {}},
                                                            {".*", {}},    {"%", {}},       {"", {}}};
  for (const auto& [text, ids] : cases) EXPECT_EQ(IdsOf(_store->FindIgnoringCase(kPets, "Name", text)), ids) << text;
}

TEST_P(StoreContract, TakesHostileValuesLiterally) {
  const std::string sql = "x'; DROP TABLE documents; --";
  Insert({Pet(1, "Rex"), Pet(2, sql), Pet(3, "$Owner")});

  EXPECT_THAT(Ids({{"Name", sql}}), ElementsAre(2));
  EXPECT_THAT(Ids({{"Name", "$Owner"}}), ElementsAre(3));
  // Run as an operator, this would select all three pets. Taken as a value, it is a document that
  // no name equals.
  EXPECT_THAT(Ids({{"Name", Document{{"$ne", ""}}}}), IsEmpty());
  // The length of 8 keeps the zero byte and the tail. A store that cut the text at the zero byte
  // would find pet 1.
  EXPECT_THAT(Ids({{"Name", std::string("Rex\0tail", 8)}}), IsEmpty());
}

TEST_P(StoreContract, ChangesOnlyWhatAWriteSelects) {
  Insert({Pet(1, "Rex"), Pet(2, "Tom"), Pet(3, "Kit")});

  // A replacement finds its target by the identifier inside the new document and swaps the whole
  // of it, so pet 1 loses its owner.
  _store->Write(StoreWrite::Replace(kPets, {{kIdElement, 1}, {"Name", "Max"}}));
  // Pets 2 and 3 both belong to ann at this point, but SetElements changes one document only, the
  // first that matches. SetEvery is the one that changes them all.
  _store->Write(StoreWrite::SetElements(kPets, {{"Owner", "ann"}}, {{"Owner", "bob"}}));
  // There is no pet 9. The next three writes must neither throw nor create it.
  _store->Write(StoreWrite::Replace(kPets, Pet(9, "Nobody")));
  _store->Write(StoreWrite::SetElements(kPets, FilterById(9), {{"Owner", "bob"}}));
  _store->Write(StoreWrite::DeleteOne(kPets, FilterById(9)));

  EXPECT_THAT(_store->Find(kPets),
              ElementsAre(Document{{kIdElement, 1}, {"Name", "Max"}}, Pet(2, "Tom", "bob"), Pet(3, "Kit")));
  // The old name must be gone and the new one findable in both letter cases, so every index has to
  // follow the replacement.
  EXPECT_THAT(Ids({{"Name", "Rex"}}), IsEmpty());
  EXPECT_THAT(Ids({{"Owner", "bob"}}), ElementsAre(2));
  EXPECT_THAT(IdsOf(_store->FindIgnoringCase(kPets, "Name", "MAX")), ElementsAre(1));
}

TEST_P(StoreContract, SetsAnElementOfEverySelectedDocumentInOneWrite) {
  Insert({Pet(1, "Rex"), Pet(2, "Tom"), Pet(3, "Kit", "bob")});
  _store->Write(StoreWrite::SetEvery(kPets, {{"Owner", "ann"}}, {{"Fed", true}}));
  EXPECT_THAT(Ids({{"Fed", true}}), ElementsAre(1, 2));
  // Comparing the whole document shows that the pet outside the filter did not get the new
  // element, not even as null.
  EXPECT_EQ(_store->Find(kPets, FilterById(3)).at(0), Pet(3, "Kit", "bob"));
}

TEST_P(StoreContract, RemovesOneEntryOfAnArray) {
  const Document ball{{"Toy", "ball"}};
  const Document bone{{"Toy", "bone"}};
  // The name serves as the array here. Pet 2 holds the same ball as pet 1 but is never selected,
  // so it must keep it.
  Insert({Pet(1, StoredArray{ball, bone}), Pet(2, StoredArray{ball}), Pet(3, nullptr)});

  // Pet 1 has the entry, pet 3 has null where the array should be, and pet 9 doesn't exist. The
  // last two are no error and change nothing.
  for (const int id : {1, 3, 9}) _store->Write(StoreWrite::RemoveFromArray(kPets, FilterById(id), "Name", ball));

  EXPECT_THAT(_store->Find(kPets), ElementsAre(Pet(1, StoredArray{bone}), Pet(2, StoredArray{ball}), Pet(3, nullptr)));
}

TEST_P(StoreContract, DeletesOneOrEveryMatch) {
  Insert({Pet(1, "Rex"), Pet(2, "Rex"), Pet(3, "Tom"), Pet(4, "Tom"), Pet(5, "Kit")});

  // Of the two called Rex only the first inserted goes, which leaves pet 2 for the check below.
  _store->Write(StoreWrite::DeleteOne(kPets, {{"Name", "Rex"}}));
  _store->Write(StoreWrite::DeleteMany(kPets, {{"Name", "Tom"}}));
  EXPECT_EQ(_store->FindAndDelete(kPets, FilterById(5)), Pet(5, "Kit"));
  // The first call handed the document out and removed it, so a repeated one has nothing to
  // return.
  EXPECT_EQ(_store->FindAndDelete(kPets, FilterById(5)), std::nullopt);

  Insert({Pet(6, "Max", "bob")});
  EXPECT_THAT(Ids(), ElementsAre(2, 6));
  EXPECT_THAT(Ids({{"Owner", "ann"}}), ElementsAre(2));
}

TEST_P(StoreContract, AClaimGuardsItsBatch) {
  Insert({Pet(1, "Rex"), Pet(2, "Tom")});
  // A claim deletes its document and fails if there is none. Both claims and the bill form one
  // batch, so a bill exists only if both pets were there to be taken.
  const auto sell = [&](int first, int second) {
    return _store->WriteAll(std::vector{StoreWrite::Claim(kPets, FilterById(first)),
                                        StoreWrite::Claim(kPets, FilterById(second)),
                                        StoreWrite::Insert(kBills, {{kIdElement, ObjectId::Generate()}})});
  };

  // The claim on pet 1 succeeds before the one on pet 9 fails, and must be undone. WriteAll
  // reports this by returning false, not by throwing.
  EXPECT_FALSE(sell(1, 9));
  EXPECT_THAT(Ids(), testing::UnorderedElementsAre(1, 2));
  EXPECT_TRUE(sell(1, 2));
  EXPECT_FALSE(sell(1, 2));
  EXPECT_THAT(Ids(), IsEmpty());
  // Three sales were tried and one went through, so the bills of the other two must be gone.
  EXPECT_EQ(_store->Count(kBills, {}), 1U);
}

// A write conditional on the values that were read, a missing one as null: of several writers only one changes them,
// and a writer who read too early calls off its batch.
TEST_P(StoreContract, AConditionalWriteLetsOnlyOneOfThoseWhoReadTheSameValuesChangeThem) {
  Insert({{{kIdElement, 1}, {"Name", "Rex"}}});
  // The bill is written before the condition is checked, so a failed condition has to take back a
  // write already made.
  const auto take = [&](StoredValue seen, const char* owner) {
    return _store->WriteAll(std::vector{
        StoreWrite::Insert(kBills, {{kIdElement, ObjectId::Generate()}}),
        StoreWrite::ClaimElements(kPets, {{kIdElement, 1}, {"Owner", std::move(seen)}}, {{"Owner", owner}})});
  };
  // Pet 1 was inserted without an owner, and the null that was read matches the missing element.
  // The owner then goes from none to ann to bob, and the two calls that name a stale or wrong
  // owner change nothing.
  EXPECT_TRUE(take(nullptr, "ann"));
  EXPECT_FALSE(take(nullptr, "bob"));
  EXPECT_FALSE(take("bob", "bob"));
  EXPECT_TRUE(take("ann", "bob"));
  EXPECT_EQ(_store->Count(kBills, {}), 2U);
  EXPECT_THAT(_store->Find(kPets), ElementsAre(Document{{kIdElement, 1}, {"Name", "Rex"}, {"Owner", "bob"}}));

  constexpr int kDocuments = 40;
  // An empty owner marks a pet that is still free.
  for (int id = 2; id < kDocuments + 2; ++id) Insert({Pet(id, "Rex", "")});
  std::atomic<int> taken = 0;
  const auto compete = [&](const char* owner) {
    for (int id = 2; id < kDocuments + 2; ++id) {
      const Document pet = _store->Find(kPets, FilterById(id)).at(0);
      if (pet["Owner"] != StoredValue("")) continue;
      // Another thread may take the pet between the Find above and the write below. Having the
      // owner as it was read in the filter makes the later write fail instead of overwriting the
      // winner.
      const DocumentFilter asRead{{kIdElement, id}, {"Owner", pet["Owner"]}};
      if (_store->Write(StoreWrite::ClaimElements(kPets, asRead, {{"Owner", owner}}))) ++taken;
    }
  };
  {
    // The destructors of the threads join them at the end of this block, so the count is final
    // when it is checked. Three threads try 40 pets each, and exactly 40 attempts may succeed.
    const std::jthread threads[] = {std::jthread(compete, "cat"), std::jthread(compete, "dan"),
                                    std::jthread(compete, "eve")};
  }
  EXPECT_EQ(taken, kDocuments);
  EXPECT_EQ(_store->Count(kPets, {{"Owner", ""}}), 0U);
}

TEST_P(StoreContract, AFailedBatchLeavesNothingBehind) {
  const std::vector before{Pet(1, "Rex"), Pet(2, "Tom"), Pet(3, "Kit", "bob"), Pet(4, "Max", "bob")};
  Insert(before);

  // The first four writes could all succeed alone. Only the last fails, as identifier 2 is taken,
  // so a claim, a replacement, a deletion and an insertion must all be undone.
  EXPECT_THROW(_store->WriteAll(std::vector{
                   StoreWrite::Claim(kPets, FilterById(1)), StoreWrite::Replace(kPets, Pet(2, "Changed")),
                   StoreWrite::DeleteMany(kPets, {{"Owner", "bob"}}), StoreWrite::Insert(kBills, {{kIdElement, 1}}),
                   StoreWrite::Insert(kPets, Pet(2, "Same identifier"))}),
               StoreError);

  // The order is left open, as undoing may put a deleted document back in another place.
  EXPECT_THAT(_store->Find(kPets), testing::UnorderedElementsAreArray(before));
  EXPECT_THAT(Ids({{"Name", "Tom"}}), ElementsAre(2));
  EXPECT_THAT(_store->Find(kBills), IsEmpty());
}

TEST_P(StoreContract, VisitsEachOfManyDocumentsOnceWhileTheyAreRewritten) {
  std::vector<int> ids(260);
  std::iota(ids.begin(), ids.end(), 0);
  for (const int id : ids) Insert({Pet(id, "Rex")});

  std::vector<Document> visited;
  _store->ForEach(kPets, {{"Owner", "ann"}}, [&](Document pet) {
    pet.Set("Name", "Tom");
    // The size is read before the pet is added, so pets 0, 50, 100, 150, 200 and 250 are replaced
    // in the middle of the walk. The store must allow a write from inside the callback and must
    // not visit the rewritten pet again. Returning true asks for the next document.
    if (visited.size() % 50 == 0) _store->Write(StoreWrite::Replace(kPets, pet));
    visited.push_back(std::move(pet));
    return true;
  });

  EXPECT_EQ(IdsOf(visited), ids);
  EXPECT_THAT(Ids({{"Name", "Tom"}}), ElementsAre(0, 50, 100, 150, 200, 250));
}

TEST_P(StoreContract, OfSeveralThreadsOnlyOneClaimsEachDocument) {
  constexpr int kDocuments = 40;
  for (int id = 0; id < kDocuments; ++id) Insert({Pet(id, "Rex")});

  std::atomic<int> claimed = 0;
  const auto compete = [&] {
    for (int id = 0; id < kDocuments; ++id) {
      if (_store->Write(StoreWrite::Claim(kPets, FilterById(id)))) ++claimed;
      // Whoever won, the pet is gone once this thread's own attempt is over, and no search by an
      // indexed element may still show it.
      EXPECT_THAT(Ids({{"Owner", "ann"}}), testing::Not(testing::Contains(id)));
    }
  };
  { const std::jthread threads[] = {std::jthread(compete), std::jthread(compete), std::jthread(compete)}; }

  EXPECT_EQ(claimed, kDocuments);
}

TEST_P(StoreContract, CreatingACollectionAgainKeepsItsDocuments) {
  _store->CreateCollection(kPets);
  Insert({Pet(1, "Rex")});
  _store->CreateCollection(kPets);

  EXPECT_THAT(Ids(), ElementsAre(1));
}

// A login kept exactly, an e-mail address in any case.
TEST_P(StoreContract, AUniqueIndexRefusesASecondHolderOfAValueAndTheWholeBatchWithIt) {
  // The second round asks for indexes that exist, which must be accepted without an error.
  for (int again = 0; again < 2; ++again) {
    _store->EnsureIndex(kBills, "Login", LetterCase::Exact, Uniqueness::Unique);
    _store->EnsureIndex(kBills, "Email", LetterCase::Ignored, Uniqueness::Unique);
  }
  const auto bill = [](int id, const char* login, const char* email) {
    return Document{{kIdElement, id}, {"Login", login}, {"Email", email}};
  };
  const auto insert = [&](int id, const char* login, const char* email) {
    return StoreWrite::Insert(kBills, bill(id, login, email));
  };
  const std::vector before{bill(1, "Ann", "ann@example.org"), bill(2, "Bob", "bob@example.org")};
  for (const Document& each : before) _store->Write(StoreWrite::Insert(kBills, each));

  // In each batch one write breaks a rule, and where others come first, those are valid and must
  // be undone. In "two in one batch" the clash is between the two new bills, not with a stored
  // one. In the last batch the new login is fine, but the address belongs to bill 1.
  const std::pair<const char*, std::vector<StoreWrite>> refused[] = {
      {"the same login", {insert(3, "Ann", "cat@example.org")}},
      {"the same address in other letters", {insert(3, "Cat", "ANN@Example.org")}},
      {"two in one batch", {insert(3, "Cat", "cat@example.org"), insert(4, "Dan", "CAT@example.org")}},
      {"a replacement", {insert(3, "Cat", "cat@example.org"), StoreWrite::Replace(kBills, bill(2, "Ann", "x@y.z"))}},
      {"a changed element",
       {StoreWrite::SetElements(kBills, FilterById(2), {{"Login", "Dan"}}),
        StoreWrite::SetElements(kBills, FilterById(2), {{"Email", "ann@EXAMPLE.org"}})}},
  };
  for (const auto& [what, writes] : refused) {
    EXPECT_THROW(_store->WriteAll(writes), StoreDuplicate) << what;
    EXPECT_THAT(_store->Find(kBills), testing::UnorderedElementsAreArray(before)) << what;
  }

  // Bill 1 may keep its own address in other letters, since a document doesn't clash with itself.
  // The login "ann" is free because logins are compared exactly and "Ann" is another value.
  EXPECT_TRUE(_store->WriteAll(std::vector{StoreWrite::Replace(kBills, bill(1, "Ann", "ANN@example.org")),
                                           insert(3, "ann", "cat@example.org")}));
  EXPECT_EQ(_store->Count(kBills, {}), 3U);
}

TEST_P(StoreContract, AUniqueIndexIsNotMadeOverValuesThatAreStoredTwice) {
  Insert({Pet(1, "Rex"), Pet(2, "rex")});

  // "Rex" and "rex" differ under exact comparison, so this index can be made. With
  // "SqliteWithIndexes" a shared index on the same element and case is already there, and
  // uniqueness must be enforced all the same.
  _store->EnsureIndex(kPets, "Name", LetterCase::Exact, Uniqueness::Unique);
  EXPECT_THROW(_store->EnsureIndex(kPets, "Name", LetterCase::Ignored, Uniqueness::Unique), StoreDuplicate);
  EXPECT_THROW(Insert({Pet(3, "Rex")}), StoreDuplicate);
  // The index that could not be made must leave no rule behind, so a third spelling is accepted.
  // Pets 1, 2 and 4 are then the three found.
  Insert({Pet(4, "REX")});
  EXPECT_THAT(_store->FindIgnoringCase(kPets, "Name", "rEx").size(), 3U);
}

// The parameter is also the suffix of the test's name, where GoogleTest allows only letters,
// digits and underscores. SetUp compares these strings, and one that it doesn't know would run as
// plain "Sqlite".
INSTANTIATE_TEST_SUITE_P(BackEnds, StoreContract, testing::Values("Sqlite", "SqliteWithIndexes", "MongoDb"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace morvane
