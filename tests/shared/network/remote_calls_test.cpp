#include "support/battlefield.h"

namespace morvane {
namespace {

using RemoteCalls = Battlefield;

// An identifier is a 16-bit hash, and of two names that share one only the first would ever run.
TEST_F(RemoteCalls, NoTwoOfAnObjectShareAnIdentifier) {
  const NetworkObject* objects[] = {&AddPlayer({0, 0}), &AddMonster({1, 0})};
  for (const NetworkObject* object : objects) {
    for (const RemoteCallBase* call : object->RemoteCalls()) {
      EXPECT_EQ(object->FindRemoteCall(call->Id())->Name(), call->Name());
    }
  }
}

}  // namespace
}  // namespace morvane
