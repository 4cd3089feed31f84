/*
 * Runs the load as one routine: LoadServer goes through the stages in a fixed order, and RunStages
 * turns whatever it throws into the world's failure. Work done on the spot goes through
 * StateProcess, while services that become ready by themselves are polled by WaitUntil. The stages
 * for handlers and market items raise signals, so a component must have connected to these before
 * the load gets there.
 */
#include "server/host/server_manager.h"

#include "database/repositories.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/loot/drop_game_item_data.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/constants.h"
#include "shared/model/zaver_scene_map_controller.h"
#include "shared/monsters/monster_services.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// The checks are a second apart, so a service has about 20 seconds to become ready.
constexpr int kMostWaitsForAStage = 20;

// False both before the service exists and while it is still loading, so it can be polled before
// the service is created.
template <class Service>
bool IsReady() {
  const Service* service = Service::Singleton();
  return service && service->isFullyLoaded;
}

MorvaneNetworkManager& NetworkManager() {
  if (auto* manager = MorvaneNetworkManager::Singleton()) return *manager;
  throw std::logic_error("The server's scene has no network manager");
}

std::string GetServerAddress(const ServerConfiguration& configuration) {
  switch (NetworkManager().ServerType()) {
    case ServerType::Europe: return configuration.EuropeServerIp;
    case ServerType::Asia: return configuration.AsiaServerIp;
    case ServerType::NAmerica: return configuration.NAServerIp;
    case ServerType::Test: return configuration.TestServerIp;
  }
  throw std::invalid_argument("serverType");
}

}  // namespace

float ServerManager::ExperienceBonus() const { return GetWorld().Shared<MonsterServices>().experienceBonus; }

void ServerManager::Start() { StartRoutine(RunStages()); }

Routine ServerManager::RunStages() {
  try {
    co_await LoadServer();
  } catch (const std::exception& failure) {
    GetWorld().Fail(failure.what());
  }
}

// The configuration is read after the database is ready and before the server starts, since it
// supplies the network address. Starting comes last, when the handlers are registered and the
// map's controller is ready.
Routine ServerManager::LoadServer() {
  using enum LoadingServerState;
  Log::Info("Start loading server");
  Log::Info("Loading database context");
  co_await WaitUntil(IsReady<MongoDbDataContext>, "Fail to load database context");
  co_await StateProcess(PlayerTemplate, &ServerManager::LoadPlayerTemplate);
  co_await StateProcess(Handlers, &ServerManager::RegisterHandlers);
  co_await StateProcess(ItemData, &ServerManager::LoadItemData);
  co_await StateProcess(ServerConfiguratoin, &ServerManager::LoadServerConfiguration);
  co_await StateProcess(MarketItems, &ServerManager::LoadMarketItems);
  co_await StateProcess(LoadMaps, &ServerManager::LoadMaps);
  // WaitUntil does not touch the stage, so Stage() still gives LoadMaps during this wait.
  co_await WaitUntil(IsReady<ZaverSceneMapController>, "Fail to load scene [ValleyOfZaver]");
  co_await StateProcess(StartServer, &ServerManager::StartServer);
  _stage = End;
  Log::Info("Server fully loaded");
}

Routine ServerManager::StateProcess(LoadingServerState stage, void (ServerManager::*action)()) {
  // Set before the frame passes, so that Stage() names the work about to be done.
  _stage = stage;
  co_await NextFrame();
  (this->*action)();
}

Routine ServerManager::WaitUntil(bool (*isReady)(), const char* failure) {
  for (int waits = 0; !isReady(); ++waits) {
    // The check comes before the wait, so a ready service costs no time; the 21st check that fails
    // throws.
    if (waits == kMostWaitsForAStage) throw std::runtime_error(failure);
    co_await Seconds(1);
  }
}

// A missing template stops the start here, rather than every entry into the world later.
void ServerManager::LoadPlayerTemplate() {
  Log::Info("Load player template");
  GetWorld().GetContent().Template(Player::kTemplateName);
}

void ServerManager::RegisterHandlers() {
  Log::Info("Register handlers");
  RegisteringHandlers.EmitOrThrow();
}

void ServerManager::LoadItemData() {
  Log::Info("Load items data");
  ScriptedItemsData::Instance();
  DropGameItemData::Instance();
}

void ServerManager::LoadServerConfiguration() {
  Log::Info("Load server configuration");
  const ServerConfiguration configuration = ServerConfigurationRepository::Get();
  // The account claims and a character's Server field use this address too, so it must be set
  // before players enter.
  NetworkManager().networkAddress = GetServerAddress(configuration);
  GetWorld().Shared<MonsterServices>().experienceBonus = configuration.ExperienceBonus;
}

void ServerManager::LoadMarketItems() {
  Log::Info("Load market items");
  LoadingMarketItems.EmitOrThrow();
}

void ServerManager::LoadMaps() {
  Log::Info("Loading maps");
  GetWorld().LoadSceneAdditive(BaseConstants::StartingMap);
}

void ServerManager::StartServer() {
  Log::Info("Starting server");
  NetworkManager().StartServer();
  Log::Info("Server started");
}

}  // namespace morvane
