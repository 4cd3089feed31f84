#include "load/misbehavers.h"

#include "load/roster.h"
#include "shared/model/constants.h"

namespace morvane::load {
namespace {

// As many as the attacks that the server has to bear take; their numbers follow those of any honest bot.
constexpr int kChatters = 30, kProceedsAskers = 30, kNonReaders = 10;
constexpr int kFirstNumber = 100'000;
constexpr int kLevel = 20;
// The longest line that chat takes, as often as the game may send, so that each costs its observers most.
constexpr size_t kChatLength = BaseConstants::ChatInputFieldLimit;
constexpr int kChatsPerFrame = 4;
// With thirty of them at sixty frames a second, about six thousand a second.
constexpr int kAsksPerFrame = 3;

enum class Misdeed { Chatting, AskingForProceeds, NotReading };

Misdeed MisdeedOf(int index) {
  if (index < kChatters) return Misdeed::Chatting;
  return index < kChatters + kProceedsAskers ? Misdeed::AskingForProceeds : Misdeed::NotReading;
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
  }
  return {};
}

}  // namespace

std::vector<Character> MisbehavingCharacters() {
  std::vector<Character> characters;
  for (int i = 0; i < kChatters + kProceedsAskers + kNonReaders; ++i) {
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
