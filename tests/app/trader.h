// Bots that move goods about as fast as they can, one transfer at a time, so that each knows what every change it is
// shown came from. A trader walks between the marketplace, the storage, the merchants and the enchanter's workshop,
// uses whichever is near, and trades with those it meets; a looter hunts and picks up what falls.
#pragma once

#include <map>

#include "app/journal.h"
#include "database/documents/character.h"
#include "load/bot.h"
#include "load/habits.h"

namespace morvane {

// What the bots know of each other, and what each was shown.
struct Bazaar {
  static constexpr int kTraders = 16;

  // Trader `number`, somewhere on the walk, with items that no other has.
  static Character MakeTrader(int number);

  // Of each listing, its owner and its id.
  std::vector<std::pair<std::string, std::string>> listings;
  std::map<std::string, Journal> journals;
  // Those who are to log out once their transfer is over.
  std::set<std::string> leaving;
};

class Trader {
 public:
  explicit Trader(Bazaar& bazaar) : _bazaar(bazaar) {}
  void operator()(load::Bot& bot);

 private:
  void Haggle(load::Bot& bot);
  void UseMarket(load::Bot& bot);
  void UseStorage(load::Bot& bot);
  void UseMerchants(load::Bot& bot);
  void UseWorkshop(load::Bot& bot);
  void WalkTo(load::Bot& bot, Vec2 post);
  // Waits until the server has answered the command just sent, and the bot has been shown its outcome.
  void Await(load::Bot& bot, Transfer transfer);

  Bazaar& _bazaar;
  std::optional<Vec2> _post;
  Vec2 _goal{0, 0};
  // A place to pass on the way, and the goal beyond it.
  std::optional<std::pair<Vec2, Vec2>> _via;
  double _walkingSince = 0;
  int _tripsLeft = 0;
  bool _hasOffered = false, _hasLeft = false;
};

class Looter {
 public:
  Looter(Bazaar& bazaar, const Character& hunter);
  void operator()(load::Bot& bot);

 private:
  Bazaar& _bazaar;
  load::Hunter _hunter;
};

}  // namespace morvane
