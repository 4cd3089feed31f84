// A bot that moves goods about as fast as it can: it walks between the marketplace and the storage, uses whichever is
// near, and trades with those it meets. It neither makes nor uses up anything.
#pragma once

#include "database/documents/character.h"
#include "load/bot.h"

namespace morvane {

// What the traders know of each other.
struct Bazaar {
  static constexpr int kTraders = 16;

  // Trader `number`, somewhere on the walk, with items that no other has.
  static Character MakeTrader(int number);

  std::vector<std::string> listingIds;
  int tradesSeen = 0;
};

class Trader {
 public:
  explicit Trader(Bazaar& bazaar) : _bazaar(bazaar) {}
  void operator()(load::Bot& bot);

 private:
  void Haggle(load::Bot& bot);
  void UseMarket(load::Bot& bot);
  void UseStorage(load::Bot& bot);

  Bazaar& _bazaar;
  std::optional<Vec2> _goal;
  // While it trades: what it had before, and whether it has made its offer.
  std::optional<std::vector<GameItem>> _goodsBefore;
  bool _hasOffered = false;
};

}  // namespace morvane
