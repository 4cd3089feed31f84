/*
 * Draws a single quest step and sends the player's answer to it. The reward is drawn once, when
 * the page is built, while the counters are drawn on opening and again on every update.
 * VisitUIController wraps such a page in a blocking window.
 */
#include "client/ui/town/quest_page.h"

#include <fmt/format.h>

#include "shared/items/item_texts.h"
#include "shared/items/quest_data.h"
#include "shared/player/player.h"

namespace morvane {

QuestPage::QuestPage(Widget root, CharacterMainQuest step, BlockingWindow& window)
    : Window(std::move(root)), _step(step) {
  // The listeners keep a reference to the window, which must therefore outlive the page. It closes
  // even when there is no local player to send the command.
  _accept.AddListener([this, &window] {
    if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdAcceptMainQuest();
    window.CloseAction();
  });
  _complete.AddListener([this, &window] {
    if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdCompleteMainQuest();
    window.CloseAction();
  });
  DrawReward();
}

void QuestPage::Open(Offer offer) {
  _accept.SetActive(offer == Offer::Accept);
  _complete.SetActive(offer == Offer::Complete);
  DrawProgress();
  Show();
}

void QuestPage::DrawProgress() const {
  const Player* player = Player::LocalPlayer(GetWorld());
  // A page whose step is not the player's current one shows 0 kills. A true value also implies a
  // player, so the dereferences below need no check of their own.
  const bool isCurrent = player && player->MainQuestProgress() == _step.Id;
  const auto draw = [this](const char* name, int kills, int needed) {
    // A step without this target leaves its bar untouched, which also keeps the division below
    // from dividing by zero.
    if (needed == 0) return;
    const Bar bar = Find(name);
    bar.SetText(fmt::format("{}/{}", kills, needed));
    // Without the cast, 3 kills of 10 would be divided as integers and give 0 instead of 0.3.
    bar.SetFill(static_cast<double>(kills) / needed);
  };
  const QuestTargets targets = _step.GetProgress();
  draw("first/progress", isCurrent ? player->MainQuestFirstProgress() : 0, targets.firstCount);
  draw("second/progress", isCurrent ? player->MainQuestSecondProgress() : 0, targets.secondCount);
}

void QuestPage::DrawReward() const {
  const List list = Find("reward");
  const auto add = [&list](std::string_view sprite, std::string_view text) {
    const Widget row = list.Add();
    Image(row.Find("icon")).SetSprite(sprite);
    Label(row.Find("amount")).SetText(text);
  };
  const QuestReward& reward = QuestData::Instance().GetMainQuestReward(_step.Id);
  if (reward.Xp > 0) add("Images/Menu/Statistics", fmt::format("{} experience", reward.Xp));
  if (reward.Coins > 0) add("Images/Coins", fmt::format("{} coins", reward.Coins));
  for (const GameItem& item : reward.Items.value_or(std::vector<GameItem>())) {
    add(ItemIconProvider::Get(item), item.amount > 1 ? fmt::format("{} × {}", item.amount, item.Name()) : item.Name());
  }
}

VisitUIController::VisitUIController(std::string_view layout, CharacterMainQuest step)
    : BlockingWindow(layout, BlockSource::Quest), _page(Add<QuestPage>(Find("page"), step, *this)) {}

void VisitUIController::Open() {
  // Completion is offered without a look at the quest's state, so the caller decides when this
  // window may open.
  _page.Open(QuestPage::Offer::Complete);
  ShowBlocking();
}

}  // namespace morvane
