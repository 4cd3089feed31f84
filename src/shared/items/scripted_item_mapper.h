// Turns a catalogue definition into the flat record that items read.
#pragma once

#include "shared/items/scripted_item_dto.h"

namespace morvane {

struct GameItem;
struct Item;

namespace ScriptedItemMapper {

ScriptedItemDto Map(const Item& definition);

// These records live as long as the program. Identifier 0 has a blank one; an unknown item throws.
const ScriptedItemDto& Map(const GameItem& gameItem);
const ScriptedItemDto& MapCoins();

}  // namespace ScriptedItemMapper
}  // namespace morvane
