// The marketplace's two windows: the market with its three tabs, and the word of welcome that the main quest asks for.
#pragma once

#include "client/ui/town/quest_page.h"

namespace morvane {

class MarketFilterUIController;
class MarketPage;

class MarketUIController : public BlockingWindow {
 public:
  MarketUIController();

  void Open();
  void OpenBuyPageAction() { OpenPage(_buyPage); }
  void OpenSellPageAction() { OpenPage(_sellPage); }
  void OpenOnSalePageAction() { OpenPage(_onSalePage); }

 private:
  void Update() override;
  void OpenPage(MarketPage& opened);

  MarketFilterUIController& _filter;
  MarketPage &_buyPage, &_sellPage, &_onSalePage;
};

class MarketQuestUIController : public VisitUIController {
 public:
  MarketQuestUIController() : VisitUIController("economy/market_quest", CharacterMainQuest::TalkToMarketplace) {}
};

}  // namespace morvane
