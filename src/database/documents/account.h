// A registered login, and the storage that all its characters share.
#pragma once

#include <string>
#include <vector>

#include "database/documents/character_records.h"
#include "database/documents/entity.h"

namespace morvane {

struct Account : Entity {
  std::string Login;
  std::string Password;  // the salted hash, never the password
  std::string Email;
  std::string Salt;
  StoredTime Lastlogin = kMinimumDate;
  bool IsLogged = false;
  bool Banned = false;  // set by an operator in the database
  // The address of the server that holds the account, empty when none does, and when it last said it still does.
  std::string ClaimedBy;
  StoredTime ClaimRenewed = kMinimumDate;
  MORVANE_DOCUMENT(Account, Login, Password, Email, Salt, Lastlogin, IsLogged, Banned, ClaimedBy, ClaimRenewed)
};

// An item is stored alike wherever it is kept.
using AccountStorageItem = CharacterInventory;

struct AccountStorage : Entity {
  ObjectId AccountId;
  std::uint64_t Coins = 0;
  std::vector<AccountStorageItem> AccountStorageItems;
  MORVANE_DOCUMENT(AccountStorage, AccountId, Coins, AccountStorageItems)
};

}  // namespace morvane
