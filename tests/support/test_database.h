// A server world with an empty, migrated database in memory, and quick ways to store something in one.
#pragma once

#include <gtest/gtest.h>

#include "database/documents/account.h"
#include "database/documents/character.h"
#include "support/document_printer.h"
#include "support/faulty_store.h"
#include "support/test_world.h"

namespace morvane {

inline constexpr char kTestPassword[] = "open sesame";

// Wakes the world's database context on this store. False when that failed.
bool OpenDatabase(World& world, std::shared_ptr<DocumentStore> store);
// Has each step of the world wait for the database's answers to what was asked before it, unless they are held in
// a FaultyStore: so the answer to a request comes in the step after it, as a test can tell.
void AwaitAnswersEachStep(World& world, const std::shared_ptr<DocumentStore>& store);

// These write to the current world's database. The account's e-mail is <login>@example.org.
Account StoreAccount(const std::string& login, std::string_view password = kTestPassword);
// Only a name and an owner, which is not enough to enter the world.
Character StoreCharacter(const std::string& name, ObjectId accountId = {});

class DatabaseTest : public testing::Test {
 protected:
  DatabaseTest() { OpenDatabase(_world, _store); }

  void Pass(std::chrono::milliseconds time) { _world.SetUtcNow(_world.UtcNow() + time); }

  const std::shared_ptr<FaultyStore> _store = std::make_shared<FaultyStore>();
  TestWorld _world;
};

}  // namespace morvane
