/*
 * Logs how a server's run begins and, when the world destroys the object, how it ended. Without a
 * call to Started, OnDestroy writes nothing, as for a server that never got going. Stopping notes
 * the reason and the moment from which the quit is timed, and OnDestroy adds the counts from the
 * world's shared QuitSaves, so it has to run after the last save.
 */
#include "app/run_record.h"

#include <unistd.h>

#include "database/database_settings.h"
#include "platform/core/log.h"
#include "platform/core/version.h"
#include "platform/core/world.h"
#include "platform/store/mongo_store.h"
#include "server/economy/market_web_service.h"
#include "server/player/final_saves.h"
#include "server/server_settings.h"

namespace morvane {
namespace {

std::string DatabaseOf(const ServerSettings& settings) {
  if (settings.connectionString.empty()) {
    return fmt::format("the embedded database {}",
                       DatabaseSettings{.dataFolder = settings.dataFolder}.EmbeddedFile().string());
  }
  // The connection string may hold a password, so it is passed through MongoServers and not logged
  // whole.
  return fmt::format("the MongoDB database ProjectMorvane on {}", MongoServers(settings.connectionString));
}

std::string PortsOf(const ServerSettings& settings) {
  if (!settings.marketService) return fmt::format("port {}, no market service", settings.port);
  return fmt::format("port {}, the market's {}", settings.port, MarketPortOf(settings));
}

std::string Players(int count) { return fmt::format("{} player{}", count, count == 1 ? "" : "s"); }

}  // namespace

void RunRecord::Started(const ServerSettings& settings) {
  _started = true;
  Log::Info("Morvane {} (commit {}) starts as process {} on {}, {}", ProgramVersion(), ProgramCommit(), getpid(),
            DatabaseOf(settings), PortsOf(settings));
}

void RunRecord::Stopping(std::string reason, bool clean) {
  _reason = std::move(reason);
  _clean = clean;
  _stopping = std::chrono::steady_clock::now();
}

void RunRecord::OnDestroy() {
  if (!_started) return;
  const QuitSaves saves = GetWorld().Shared<QuitSaves>();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _stopping).count();
  const std::string line = fmt::format("Stopped {}: {} saved, {} could not be, in {:.1f} s", _reason,
                                       Players(saves.stored), saves.lost, seconds);
  // One lost save is enough for a warning, even when the stop itself was clean.
  if (!_clean || saves.lost > 0 || GetWorld().HasFailed()) return Log::Warning("{}", line);
  Log::Info("{}", line);
}

}  // namespace morvane
