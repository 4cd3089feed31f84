/*
 * Joins the market's three pages and one filter panel in a blocking window. The tabs lead to
 * OpenPage, which closes the pages and then opens the chosen one, so only one is open at a time.
 * The buy and sell pages share the filter.
 */
#include "client/ui/economy/market_ui_controller.h"

#include "client/ui/economy/market_buy_page_ui_controller.h"
#include "client/ui/economy/market_on_sale_page_ui_controller.h"
#include "client/ui/economy/market_sell_page_ui_controller.h"
#include "shared/player/player.h"

namespace morvane {

// The filter has to be built before the pages that take it, which the order of the members in the
// class ensures.
MarketUIController::MarketUIController()
    : BlockingWindow("economy/market", BlockSource::MarketPanel),
      _filter(Add<MarketFilterUIController>(Find("filter"))),
      _buyPage(Add<MarketBuyPageUIController>(Find("buyPage"), Root(), *GetPlayer(), _filter)),
      _sellPage(Add<MarketSellPageUIController>(Find("sellPage"), Root(), *GetPlayer(), _filter)),
      _onSalePage(Add<MarketOnSalePageUIController>(Find("onSalePage"), Root(), *GetPlayer())) {
  OnClick("buyTab", &MarketUIController::OpenBuyPageAction);
  OnClick("sellTab", &MarketUIController::OpenSellPageAction);
  OnClick("onSaleTab", &MarketUIController::OpenOnSalePageAction);
}

void MarketUIController::Open() {
  ShowBlocking();
  // The page is opened before the default category is set, so that the filter's event finds it
  // shown.
  OpenBuyPageAction();
  _filter.SetupDefaultCategory();
}

void MarketUIController::Update() {
  if (const Player* player = GetPlayer()) Label(Find("ownCoins")).SetText(std::to_string(player->Coins()));
}

void MarketUIController::OpenPage(MarketPage& opened) {
  // The page about to open is closed too, so clicking the current tab drops its selection and
  // fills it again.
  for (const auto& [tab, page] :
       {std::pair{"buyTab", &_buyPage}, {"sellTab", &_sellPage}, {"onSaleTab", &_onSalePage}}) {
    page->Close();
    Button(Find(tab)).SetSelected(page == &opened);
  }
  _filter.SetActive(&opened != &_onSalePage);
  opened.Open();
}

}  // namespace morvane
