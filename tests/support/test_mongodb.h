// The MongoDB server that tests talk to.
#pragma once

#include <memory>
#include <string>

#include "platform/store/document_store.h"

namespace morvane {

// The server named by MORVANE_TEST_MONGODB_URI, or else a stand-in that lives as long as this object.
class TestMongoDb {
 public:
  TestMongoDb();
  TestMongoDb(const TestMongoDb&) = delete;
  TestMongoDb& operator=(const TestMongoDb&) = delete;
  ~TestMongoDb();

  // An empty database under a name of its own, so that no test can touch a game's data.
  std::shared_ptr<DocumentStore> OpenNewDatabase() const;

 private:
  void StartStandIn();

  std::string _connectionString;
  int _process = 0;
  int _socket = -1;
};

}  // namespace morvane
