/*
 * Draws the clickable figures and the portals, and turns clicks and contact into signals for the
 * rest of the client. A figure's ClickTarget leads to a reach check and then to a signal shared by
 * all figures of its role in that world, so listeners subscribe by role and receive the figure
 * clicked. A portal reacts to a body entering its trigger instead.
 */
#include "client/world/town_figure.h"

#include "client/world/click_target.h"
#include "client/world/client_player.h"
#include "client/world/name_plate.h"
#include "platform/physics/collider.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

// References to a std::map's values stay valid as roles are added, so Clicked can hand them out.
struct RoleSignals {
  std::map<std::string, Signal<TownFigure&>> byRole;
};

}  // namespace

bool IsWithinTalkingReach(World& world, Vec2 position) {
  const ClientPlayer* local = ClientPlayer::Of(world);
  return local && !local->IsBlocked() && !local->IsLogoutCouting() &&
         Distance(local->Object().Position(), position) < BaseConstants::DistanceFromNpcTiInteract;
}

Signal<TownFigure&>& TownFigure::Clicked(World& world, const std::string& role) {
  // The first request for a role creates its signal, so a listener may connect before any such
  // figure exists.
  return world.Shared<RoleSignals>().byRole[role];
}

TownFigure* TownFigure::OfRole(World& world, std::string_view role) {
  const auto figures = world.FindAll<TownFigure>();
  const auto found = std::ranges::find(figures, role, &TownFigure::Role);
  return found == figures.end() ? nullptr : *found;
}

void TownFigure::Configure(const Properties& values) {
  _role = values.Get<std::string>("role");
  _label = values.Get<std::string>("label");
  _sprite = FindSprite(values.Get<std::string>("sprite"));
  _height = values.Get<float>("height");
}

void TownFigure::Awake() {
  Attach<ClickTarget>(*this, ClickTarget::Rank::Figure).Clicked.Connect(*this, [this] {
    // Tested at the moment of the click, since the player moves and may have become blocked since
    // the figure was made.
    if (IsWithinTalkingReach(GetWorld(), Position())) Clicked(GetWorld(), _role).Emit(*this);
  });
}

void TownFigure::Draw(Canvas& canvas) {
  if (!canvas.InView(Position(), 3)) return;
  // Neighbours would otherwise breathe in step.
  canvas.Draw(Standing(_sprite, Age() + std::abs(Position().x) * 0.37, Position()));
  NamePlate plate(GetDisplay(), Position(), _height);
  plate.AddTitle(_label);
  if (!_mark) return;
  SpriteDraw mark = Standing(_mark, Age(), plate.Top() + Vec2{0, 0.42f});
  // Standing sorts by depth among the figures; the mark belongs on the layer of the plates
  // instead.
  mark.layer = DrawLayer::Plates;
  canvas.Draw(mark);
}

void ZonePortalController::Awake() {
  _sprite = FindSprite(Values().Get<std::string>("sprite"));
  auto& trigger = Attach<Trigger>(*this, Layer::Player, Shape::Box(Values().Get<Vec2>("size")));
  trigger.Entered.Connect(*this, [this](const Collider& body) {
    auto* local = body.Object().Find<ClientPlayer>();
    // Bodies without a ClientPlayer are ignored, and so is one whose scene differs from the
    // portal's.
    if (local && body.Object().SceneName() == SceneName()) local->ZonePortalEnter();
  });
}

void ZonePortalController::Draw(Canvas& canvas) {
  if (!canvas.InView(Position(), 3)) return;
  SpriteDraw glow = Standing(_sprite, Age(), Position());
  glow.layer = DrawLayer::Floor;
  canvas.Draw(glow);
}

}  // namespace morvane
