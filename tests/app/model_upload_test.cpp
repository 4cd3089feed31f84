#include "app/development/model_upload.h"

#include "support/log_capture.h"
#include "support/test_database.h"

namespace morvane {
namespace {

using ModelUpload = DatabaseTest;

TEST_F(ModelUpload, StoresOneSampleAndPrintsEveryStoredName) {
  _store->Write(StoreWrite::Insert("collectionName", {{kIdElement, ObjectId::Generate()}, {"name", "earlier"}}));
  const LogCapture log;

  _world.Create<Model_Upload>();
  _world.Run(0.1);

  EXPECT_EQ(log.lines, (std::vector<std::string>{"earlier", "hope"}));
}

}  // namespace
}  // namespace morvane
