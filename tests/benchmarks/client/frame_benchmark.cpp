// What one frame of a crowded fight costs the client: 50 players and 100 monsters, all in view and on the move.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "shared/monsters/monster.h"
#include "support/gui/watcher.h"

namespace morvane {
namespace {

constexpr int kPlayers = 50;
constexpr int kMonsters = 100;
constexpr Vec2 kSquare{82, -66};
constexpr const char* kKinds[] = {"Crab", "Boar", "Spider", "Snake", "Scorpion"};

// Spreads the crowd over the screen.
Vec2 Place(int number) { return kSquare + Vec2{number * 7 % 15 * 1.5f - 10.5f, number / 15 * 1.1f - 5.5f}; }

class Crowd {
 public:
  Crowd() {
    for (int number = 1; number < kPlayers; ++number) {
      _figures.push_back(&_server.Join({.name = fmt::format("Hero{}", number), .position = Place(number)}).OnServer());
    }
    for (int number = 0; number < kMonsters; ++number) {
      auto& monster = _server.GetWorld().Instantiate<Monster>(kKinds[number % std::size(kKinds)], kSquare);
      monster.Spawn();
      _figures.push_back(&monster);
    }
  }

  // Everyone circles its place, and one in every frame is struck and shot at.
  void StepServer() {
    ++_frame;
    for (int number = 0; GameEntity * figure : _figures) {
      ++number;
      figure->SetPosition(Place(number) + Rotated({0.5f, 0}, static_cast<float>(3 * _frame + 40 * number)));
    }
    watcher.client.OnServer().SetPosition(kSquare + Rotated({1, 0}, static_cast<float>(2 * _frame)));
    GameEntity& struck = *_figures[_frame % _figures.size()];
    struck.RpcShowPopupMessage(std::to_string(_frame % 200), FloatingValueType::Normal);
    _figures.front()->RpcSpawnProjectile(struck.GetNetId(), "ArrowAnimation", 0, 0);
    _server.GetWorld().Step(World::kFixedStep);
  }

 private:
  TestServer _server{{.shippedWorld = true}};
  std::vector<GameEntity*> _figures;
  int _frame = 0;

 public:
  Watcher watcher{_server, {.position = kSquare}};
};

// With the argument 0, the game's own work: receiving, stepping and composing the picture. With 1, also filling every
// pixel without a graphics card.
void CrowdedFrame(benchmark::State& state) {
  constexpr int kWarmUpFrames = 150;
  Log::UseConsole(false);
  Crowd crowd;
  World& client = crowd.watcher.GetWorld();
  const auto frame = [&] {
    client.Step(World::kFixedStep);
    state.range(0) ? crowd.watcher.screen.GetRobot().Screenshot({}) : Display::Of(client).Redraw();
  };
  for (int warm = 0; warm < kWarmUpFrames; ++warm) {
    crowd.StepServer();
    frame();
  }
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    crowd.StepServer();
    state.ResumeTiming();
    frame();
  }
  state.counters["drawn"] = static_cast<double>(Display::Of(client).GetCanvas().Items().size());
  crowd.watcher.screen.Screenshot("crowd");
}

BENCHMARK(CrowdedFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
