/*
 * Reads the listed collections in full and writes a line for each date outside the range, so an
 * empty result means that none was found. Only a document's own elements are tested; the walk does
 * not go down into nested values.
 */
#include "support/stored_dates.h"

#include <fmt/format.h>

#include "database/repositories.h"
#include "platform/store/bson_codec.h"

namespace morvane {
namespace {

// What the game stores in these is the year 1 until the moment comes.
bool MayBeNever(std::string_view collection, std::string_view element) {
  // The collection is compared along with the element, so an element of the same name elsewhere
  // gets no exemption.
  return (collection == Account::kCollectionName && (element == ElementName<Account>(&Account::Lastlogin) ||
                                                     element == ElementName<Account>(&Account::ClaimRenewed))) ||
         (collection == Character::kCollectionName && element == ElementName<Character>(&Character::LoginTime));
}

}  // namespace

std::vector<std::string> DatesOutside(DocumentStore& store, StoredTime from, StoredTime to) {
  std::vector<std::string> outside;
  for (const std::string_view collection :
       {Account::kCollectionName, AccountStorage::kCollectionName, Character::kCollectionName, Guild::kCollectionName,
        GuildMember::kCollectionName, MarketItem::kCollectionName, MarketSellCoins::kCollectionName,
        Migration::kCollectionName, ServerConfiguration::kCollectionName}) {
    for (const Document& document : store.Find(collection)) {
      for (const auto& [element, value] : document.Elements()) {
        const auto* date = value.As<StoredTime>();
        // Values that are not dates are passed over. Both bounds count as inside.
        if (!date || (from <= *date && *date <= to) || (*date == kMinimumDate && MayBeNever(collection, element))) {
          continue;
        }
        // The id is wrapped in a document of one unnamed element to be printed as JSON. A date
        // before 1970 shows a negative number.
        outside.push_back(fmt::format("{} {} {}: {} ms from 1970", collection, ToJson({{"", document[kIdElement]}}),
                                      element, date->time_since_epoch().count()));
      }
    }
  }
  return outside;
}

}  // namespace morvane
