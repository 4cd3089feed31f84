// The bots' characters, made up and put into a database before its server starts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "database/database_settings.h"
#include "database/documents/character.h"
#include "platform/core/vec2.h"

namespace morvane::load {

// Bots' accounts exist only in throwaway databases.
inline constexpr char kBotPassword[] = "beep boop";
inline constexpr Vec2 kTownSquare{82, -65};

// "Bot<number>", of the class whose turn it is, with the statistics, gear, skills and potions of its level.
Character Adventurer(int number, int level, Vec2 position);
// Shared equally among the six regions; each stands where a monster lives and is a little above its level.
std::vector<Character> FieldAdventurers(int count);

// Stores each with an account of its own name.
void StoreRoster(const DatabaseSettings& database, std::span<Character> characters);

}  // namespace morvane::load
