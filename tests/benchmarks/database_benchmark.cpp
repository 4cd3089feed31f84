// What a login and a save cost the main loop on the embedded database, and a login's look-up on the MongoDB stand-in.
#include <benchmark/benchmark.h>

#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"
#include "shared/items/game_item_mapper.h"
#include "shared/network/cryptography_service.h"
#include "support/test_database.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

struct ServerOnDisk {
  ServerOnDisk() {
    Log::UseConsole(false);
    OpenDatabase(world, OpenSqliteStore(folder.Path() / "benchmark.sqlite"));
  }

  TemporaryFolder folder;
  TestWorld world;
};

// The database's share of a login, among this many accounts with a character each.
void Login(benchmark::State& state) {
  ServerOnDisk server;
  const auto accounts = static_cast<int>(state.range(0));
  for (int number = 0; number < accounts; ++number) {
    StoreCharacter(fmt::format("Hero{}", number), StoreAccount(fmt::format("player{}", number)).Id);
  }
  for ([[maybe_unused]] auto iteration : state) {
    Account account =
        AccountRepository::GetByLogin(fmt::format("PLAYER{}", server.world.GetRandom().Range(0, accounts))).value();
    benchmark::DoNotOptimize(CryptographyService::AreEqual(kTestPassword, account.Password, account.Salt));
    benchmark::DoNotOptimize(CharacterRepository::AnyOnline(account.Id));
    account.IsLogged = !account.IsLogged;
    AccountRepository::Update(account);
  }
}
BENCHMARK(Login)->Arg(100)->Arg(100'000)->Iterations(5'000)->Unit(benchmark::kMicrosecond);

// A login's look-up of its account, ignoring case, among this many accounts on the stand-in, over a socket.
void LoginLookUpOnTheStandIn(benchmark::State& state) {
  Log::UseConsole(false);
  const TestMongoDb server(TestMongoDb::StandInOnly{});
  TestWorld world;
  OpenDatabase(world, server.OpenNewDatabase());
  const auto accounts = static_cast<int>(state.range(0));
  std::vector<Account> stored(static_cast<std::size_t>(accounts));
  for (int number = 0; number < accounts; ++number) {
    stored[static_cast<std::size_t>(number)].Login = fmt::format("player{}", number);
    stored[static_cast<std::size_t>(number)].Email = fmt::format("player{}@example.org", number);
  }
  AccountRepository::CreateMany(stored);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(
        AccountRepository::GetByLogin(fmt::format("PLAYER{}", world.GetRandom().Range(0, accounts))));
  }
}
BENCHMARK(LoginLookUpOnTheStandIn)->Arg(100)->Arg(20'000)->Iterations(500)->Unit(benchmark::kMicrosecond);

// One of a thousand characters, each in full equipment and carrying this many items.
void SaveCharacter(benchmark::State& state) {
  ServerOnDisk server;
  GameItem sword = GameItemMapper::MapByName("Gladius");
  sword.SetOptions(std::vector{EquipmentOptionType::CriticalRateOption, EquipmentOptionType::IncreaseDamageOption});
  Character model;
  model.Inventory.assign(static_cast<std::size_t>(state.range(0)), StoredItemMapper::ToRow(sword));
  for (const auto slot : CharacterEquipmentType::GetAll())
    model.Equipment.push_back(StoredItemMapper::ToSlot(sword, slot));
  std::vector<Character> characters(1'000, model);
  CharacterRepository::CreateMany(characters);

  std::size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) CharacterRepository::Update(characters[next++ % characters.size()]);
}
BENCHMARK(SaveCharacter)->Arg(8)->Arg(64)->Iterations(5'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
