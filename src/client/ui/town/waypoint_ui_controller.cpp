/*
 * Labels each destination with its entry level and cost once, when the window is built, and passes
 * a click on to ClientPlayer. The window closes when the warp has been requested and stays open
 * when it is refused.
 */
#include "client/ui/town/waypoint_ui_controller.h"

#include "client/world/client_player.h"
#include "shared/model/map_constants.h"
#include "shared/model/zone_provider.h"

namespace morvane {
namespace {

// A double click on the stone must not also pick whichever destination opens under the pointer.
constexpr double kDeafSeconds = 0.5;
constexpr double kMessageSeconds = 3;

}  // namespace

WaypointUIController::WaypointUIController() : BlockingWindow("town/waypoint", BlockSource::Waypoint) {
  for (const WarpPoint point : EnumValues<WarpPoint>()) {
    const Button button = Find(NameOf(point));
    // Every WarpPoint must have a region and a cost: value() and at() throw for one that lacks
    // them.
    button.Set("level", ZoneProvider::LevelEnter(ZoneProvider::GetWarpRegion(point).value()));
    button.Set("cost", static_cast<int>(MapConstants::WarpCost::Warps().at(point)));
    button.AddListener([this, point] { WarpAction(point); });
  }
}

void WaypointUIController::Open() {
  _message.Hide();
  _openedAt = GetWorld().Time();
  ShowBlocking();
}

void WaypointUIController::WarpAction(WarpPoint warpPoint) {
  ClientPlayer* client = ClientPlayer::Of(GetWorld());
  // A window opened at 10.0 ignores clicks up to and including 10.5.
  if (!client || GetWorld().Time() <= _openedAt + kDeafSeconds) return;
  const auto [warping, refusal] = client->ClientWarp(warpPoint);
  if (warping) return CloseAction();
  _message.SetText(refusal);
  After(kMessageSeconds, [this] { _message.Hide(); });
}

}  // namespace morvane
