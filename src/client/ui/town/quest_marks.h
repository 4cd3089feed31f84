// Which figure wears which quest mark at each step of the main quest.
#pragma once

namespace morvane {

class TownFigure;

// Does nothing for a figure who has no part in the quest.
void AttachQuestMark(TownFigure& figure);

}  // namespace morvane
