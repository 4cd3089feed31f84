#include "client/ui/town/governor_ui_controller.h"

#include "shared/player/player.h"

namespace morvane {
namespace {

using Step = CharacterMainQuest;

QuestPage::Offer OfferTo(const Player& player) {
  using enum QuestPage::Offer;
  const Step step = Step::FromId(player.MainQuestProgress());
  if (step == Step::GoToTownToGovernor) return Complete;
  // The other steps are visits, which are paid for by the one visited.
  const bool paysForIt = step == Step::TakeBuff || step.GetProgress().firstCount > 0;
  if (paysForIt && player.MainQuestIsDone()) return Complete;
  return player.MainQuestIsAccepted() ? Nothing : Accept;
}

}  // namespace

GovernorUIController::GovernorUIController() : BlockingWindow("town/governor", BlockSource::Quest) {
  // The layout names each page after its step.
  for (const Step step : Step::GetAll()) {
    if (Root().Has(step.Name)) _pages[step.Id] = &Add<QuestPage>(Find(step.Name), step, *this);
  }
}

void GovernorUIController::Open() {
  const Player* player = GetPlayer();
  if (!player || !_pages.contains(player->MainQuestProgress())) return;
  for (const auto& [step, page] : _pages) page->Hide();
  _pages.at(player->MainQuestProgress())->Open(OfferTo(*player));
  ShowBlocking();
}

}  // namespace morvane
