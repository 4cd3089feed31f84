/*
 * Takes, renews and frees accounts for a server through writes that apply only while the stored
 * claim is as expected. Claim reads the account, judges the holder and writes against exactly what
 * it read. HeldBy and Released only add to a caller's batch, which the caller must commit, while
 * the other methods write at once. Renew keeps a live server's claims from lapsing, so it has to
 * run more often than the lapse.
 */
#include "database/account_claims.h"

#include "database/repositories.h"

namespace morvane {
namespace {

// Takes the stored name from the member itself, so the filters and writes here cannot name
// different elements.
std::string Element(auto Account::*field) { return std::string(ElementName<Account>(field)); }

DocumentStore& Store() { return *MongoDbDataContext::DbClient(); }

// Once another server has taken the account, this filter matches nothing and the write changes
// nothing.
DocumentFilter ClaimedBy(ObjectId accountId, std::string_view server) {
  return {{kIdElement, accountId}, {Element(&Account::ClaimedBy), server}};
}

// The claim exactly as it is stored, missing elements as null, so that a write filtered by it finds the document only
// while nobody has changed the claim since.
DocumentFilter AsStored(const Document& account) {
  DocumentFilter claim{{kIdElement, account[kIdElement]}};
  for (const std::string& element : {Element(&Account::ClaimedBy), Element(&Account::ClaimRenewed)}) {
    claim.Append(element, account[element]);
  }
  return claim;
}

// A claim with no renewal time does not hold. With a lapse of 30 seconds, one renewed 20 seconds
// ago still does, and one renewed exactly 30 seconds ago is free to take.
bool IsHeldElsewhere(const Document& account, std::string_view server, StoredTime now,
                     std::chrono::milliseconds lapse) {
  const auto* holder = account[Element(&Account::ClaimedBy)].As<std::string>();
  if (!holder || holder->empty() || *holder == server) return false;
  const auto* renewed = account[Element(&Account::ClaimRenewed)].As<StoredTime>();
  return renewed && now - *renewed < lapse;
}

Document Freed() { return {{Element(&Account::ClaimedBy), ""}, {Element(&Account::IsLogged), false}}; }

}  // namespace

ClaimOutcome AccountClaims::Claim(ObjectId accountId, std::string_view server, StoredTime now,
                                  std::chrono::milliseconds lapse) {
  const std::vector<Document> found = Store().Find(Account::kCollectionName, FilterById(accountId), 1);
  if (found.empty()) return ClaimOutcome::Unknown;
  if (IsHeldElsewhere(found.front(), server, now, lapse)) return ClaimOutcome::HeldElsewhere;
  const Document claim{{Element(&Account::ClaimedBy), server},
                       {Element(&Account::ClaimRenewed), now},
                       {Element(&Account::IsLogged), true},
                       {Element(&Account::Lastlogin), now},
                       {std::string(ElementName<Account>(&Account::SystemDateModifier)), now}};
  const bool claimed =
      Store().Write(StoreWrite::ClaimElements(Account::kCollectionName, AsStored(found.front()), claim));
  return claimed ? ClaimOutcome::Claimed : ClaimOutcome::HeldElsewhere;
}

WriteBatch& AccountClaims::HeldBy(WriteBatch& writes, ObjectId accountId, std::string_view server, StoredTime now) {
  return writes.Add(StoreWrite::ClaimElements(Account::kCollectionName, ClaimedBy(accountId, server),
                                              {{Element(&Account::ClaimRenewed), now}}));
}

WriteBatch& AccountClaims::Released(WriteBatch& writes, ObjectId accountId, std::string_view server) {
  return writes.Add(StoreWrite::SetElements(Account::kCollectionName, ClaimedBy(accountId, server), Freed()));
}

// Released hands back the same batch, so the single write can be committed in one expression.
void AccountClaims::Release(ObjectId accountId, std::string_view server) {
  WriteBatch writes;
  Released(writes, accountId, server).Commit();
}

// ClaimedBy stays, so other servers are still refused until the claim is released or lapses.
void AccountClaims::LogOut(ObjectId accountId, std::string_view server) {
  Store().Write(StoreWrite::SetElements(Account::kCollectionName, ClaimedBy(accountId, server),
                                        {{Element(&Account::IsLogged), false}}));
}

// The claims are renewed in one request, however many there are.
void AccountClaims::Renew(std::string_view server, const std::set<ObjectId>& held, StoredTime since, StoredTime now) {
  WriteBatch writes;
  const DocumentFilter mine{{Element(&Account::ClaimedBy), server}};
  Store().ForEach(Account::kCollectionName, mine, [&](Document account) {
    const auto* id = account[kIdElement].As<ObjectId>();
    const auto* renewed = account[Element(&Account::ClaimRenewed)].As<StoredTime>();
    // Accounts not in `held` are spared if renewed at `since` or later, which protects a claim
    // just made. With `since` at 100, one renewed at 90 is freed and one at 105 is kept. A missing
    // renewal time counts as old.
    if (id && !held.contains(*id) && (!renewed || *renewed < since)) {
      // If the claim changes after it was read here, the filter no longer matches and the newer
      // claim survives.
      writes.Add(StoreWrite::SetElements(Account::kCollectionName, AsStored(account), Freed()));
    }
    return true;
  });
  // Must follow the freeing writes: renewing first would change ClaimRenewed, and their filters
  // would then match nothing. Accounts freed above no longer name this server, so they are not
  // renewed.
  writes.Add(StoreWrite::SetEvery(Account::kCollectionName, mine, {{Element(&Account::ClaimRenewed), now}})).Commit();
}

void AccountClaims::ReleaseAll(std::string_view server) {
  WriteBatch writes;
  Store().ForEach(Account::kCollectionName, {{Element(&Account::ClaimedBy), server}}, [&](Document account) {
    // Each write is bound to the claim as read, so an account that another server takes over in
    // the meantime stays with it.
    writes.Add(StoreWrite::SetElements(Account::kCollectionName, AsStored(account), Freed()));
    return true;
  });
  writes.Commit();
}

}  // namespace morvane
