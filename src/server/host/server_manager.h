// Brings the dedicated server up, one stage a frame. A stage that fails ends the program with its message.
#pragma once

#include <cstdint>

#include "platform/core/singleton_behaviour.h"

namespace morvane {

// The stages do not run in the order of their numbers; see ServerManager::LoadServer.
enum class LoadingServerState : int32_t {
  Database,
  PlayerTemplate,
  Handlers,
  ItemData,
  MarketItems,
  ServerConfiguratoin,
  StartServer,
  LoadMaps,
  End
};

class ServerManager : public SingletonBehaviour<ServerManager> {
 public:
  LoadingServerState Stage() const { return _stage; }
  bool IsLoading() const { return _stage != LoadingServerState::End; }
  float ExperienceBonus() const;

  // Each is raised once, in its stage, before any client can connect. A handler's failure stops the load.
  Signal<> RegisteringHandlers, LoadingMarketItems;

 private:
  void Start() override;

  Routine LoadServer();
  Routine RunStages();
  Routine StateProcess(LoadingServerState stage, void (ServerManager::*action)());
  Routine WaitUntil(bool (*isReady)(), const char* failure);

  void LoadPlayerTemplate();
  void RegisterHandlers();
  void LoadItemData();
  void LoadServerConfiguration();
  void LoadMarketItems();
  void LoadMaps();
  void StartServer();

  LoadingServerState _stage = LoadingServerState::Database;
};

}  // namespace morvane
