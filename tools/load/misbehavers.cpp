#include "load/misbehavers.h"

#include "load/roster.h"
#include "shared/model/constants.h"
#include "shared/network/board_messages.h"
#include "shared/network/character_messages.h"

namespace morvane::load {
namespace {

// As many as the attacks that the server has to bear take; their numbers follow those of any honest bot.
constexpr int kChatters = 30, kProceedsAskers = 30, kNonReaders = 10, kBoardAskers = 30, kListAskers = 30;
constexpr int kFirstNumber = 100'000;
constexpr int kLevel = 20;
// The longest line that chat takes, as often as the game may send, so that each costs its observers most.
constexpr size_t kChatLength = BaseConstants::ChatInputFieldLimit;
constexpr int kChatsPerFrame = 4;
// With thirty of them at sixty frames a second, about six thousand a second.
constexpr int kAsksPerFrame = 3;
// As many character lists as a connection may have waiting, each frame.
constexpr int kListsPerFrame = 16;

enum class Misdeed { Chatting, AskingForProceeds, NotReading, AskingForTheBoard, AskingForTheList };

Misdeed MisdeedOf(int index) {
  for (const auto& [misdeed, count] :
       {std::pair(Misdeed::Chatting, kChatters), std::pair(Misdeed::AskingForProceeds, kProceedsAskers),
        std::pair(Misdeed::NotReading, kNonReaders), std::pair(Misdeed::AskingForTheBoard, kBoardAskers)}) {
    if (index < count) return misdeed;
    index -= count;
  }
  return Misdeed::AskingForTheList;
}

Habit HabitOf(Misdeed misdeed) {
  switch (misdeed) {
    case Misdeed::Chatting:
      return [line = std::string(kChatLength, 'w')](Bot& bot) {
        for (int i = 0; i < kChatsPerFrame; ++i) bot.Send(&Player::CmdSendChatMessage, line);
      };
    case Misdeed::AskingForProceeds:
      return [](Bot& bot) {
        for (int i = 0; i < kAsksPerFrame; ++i) bot.Send(&Player::CmdTakeMarketSellsCoins);
      };
    case Misdeed::NotReading: return [](Bot& bot) { bot.reading = false; };
    case Misdeed::AskingForTheBoard:
      return [](Bot& bot) {
        for (int i = 0; i < kAsksPerFrame; ++i) bot.Ask(OnlinePlayersBoardRequestMessage{});
      };
    case Misdeed::AskingForTheList:
      return [](Bot& bot) {
        for (int i = 0; i < kListsPerFrame; ++i) bot.Ask(LoadCharactersMessage{});
      };
  }
  return {};
}

}  // namespace

std::vector<Character> MisbehavingCharacters() {
  std::vector<Character> characters;
  for (int i = 0; i < kChatters + kProceedsAskers + kNonReaders + kBoardAskers + kListAskers; ++i) {
    characters.push_back(Adventurer(kFirstNumber + i, kLevel, kTownSquare));
  }
  return characters;
}

std::vector<Swarm::Member> Misbehavers() {
  std::vector<Swarm::Member> members;
  int index = 0;
  for (const Character& character : MisbehavingCharacters()) {
    members.push_back({character.Name, HabitOf(MisdeedOf(index++))});
  }
  return members;
}

}  // namespace morvane::load
