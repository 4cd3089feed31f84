// The MongoDB server that tests talk to.
#pragma once

#include <string>

namespace morvane {

// The server named by MORVANE_TEST_MONGODB_URI, or else a stand-in that lives as long as this object.
class TestMongoDb {
 public:
  TestMongoDb();
  TestMongoDb(const TestMongoDb&) = delete;
  TestMongoDb& operator=(const TestMongoDb&) = delete;
  ~TestMongoDb();

  const std::string& ConnectionString() const { return _connectionString; }

 private:
  void StartStandIn();

  std::string _connectionString;
  int _process = 0;
  int _socket = -1;
};

}  // namespace morvane
