// The MongoDB server that tests talk to.
#pragma once

#include <memory>
#include <string>

#include "platform/store/document_store.h"

namespace morvane {

// The server named by MORVANE_TEST_MONGODB_URI, or else a stand-in that lives as long as this object.
class TestMongoDb {
 public:
  struct StandInOnly {};

  TestMongoDb();
  // For a test that uses the game's own database, or makes the server fail.
  explicit TestMongoDb(StandInOnly) { StartStandIn(); }
  TestMongoDb(const TestMongoDb&) = delete;
  TestMongoDb& operator=(const TestMongoDb&) = delete;
  ~TestMongoDb();

  // An empty database under a name of its own, so that no test can touch a game's data.
  std::shared_ptr<DocumentStore> OpenNewDatabase() const;
  const std::string& ConnectionString() const { return _connectionString; }
  // A frozen stand-in keeps its connections and answers nothing; thawed, it carries out what has piled up.
  void SetFrozen(bool frozen) const;

 private:
  void StartStandIn();

  std::string _connectionString;
  int _process = 0;
  int _socket = -1;
};

}  // namespace morvane
