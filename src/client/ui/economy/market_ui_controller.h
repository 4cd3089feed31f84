// The marketplace's two windows: the market with its three tabs, and the word of welcome that the main quest asks for.
#pragma once

#include "client/ui/blocking_window.h"

namespace morvane {

class MarketFilterUIController;
class MarketPage;
class QuestPage;

class MarketUIController : public BlockingWindow {
 public:
  MarketUIController();

  void Open();
  void OpenBuyPageAction() { OpenPage(_buyPage); }
  void OpenSellPageAction() { OpenPage(_sellPage); }
  void OpenOnSalePageAction() { OpenPage(_onSalePage); }

 private:
  void OpenPage(MarketPage& opened);

  MarketFilterUIController& _filter;
  MarketPage &_buyPage, &_sellPage, &_onSalePage;
};

class MarketQuestUIController : public BlockingWindow {
 public:
  MarketQuestUIController();

  void Open();

 private:
  QuestPage& _page;
};

}  // namespace morvane
