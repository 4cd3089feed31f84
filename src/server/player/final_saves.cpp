#include "server/player/final_saves.h"

#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr double kRetrySeconds = 5;

}  // namespace

void FinalSaves::Write(std::string nickname, WriteBatch writes) {
  Save save{std::move(nickname), std::move(writes)};
  if (!TryWrite(save)) _unwritten.push_back(std::move(save));
}

void FinalSaves::AwakeSingleton() {
  Repeat(kRetrySeconds, kRetrySeconds, [this] { std::erase_if(_unwritten, TryWrite); });
}

void FinalSaves::OnDestroy() {
  std::erase_if(_unwritten, TryWrite);
  for (const Save& save : _unwritten) Log::Error("{} stays as it was last saved", save.nickname);
  // So that whoever watches the process learns that a quit has lost something.
  if (!_unwritten.empty()) GetWorld().Fail(fmt::format("{} players could not be stored", _unwritten.size()));
}

bool FinalSaves::TryWrite(const Save& save) {
  try {
    save.writes.Commit();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("Saving {} failed: {}", save.nickname, failure.what());
    return false;
  }
}

}  // namespace morvane
