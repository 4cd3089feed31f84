// Chooses a rarity: any first, then each by its identifier.
import QtQuick
import QtQuick.Layouts
import Morvane

Dropdown {
    objectName: "rarityType"
    options: ["Any rarity", "Normal", "Magic", "Rare", "Unique", "Legendary"]
    Layout.fillWidth: true
}
