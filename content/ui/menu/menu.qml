// The frame of the character's four pages.
import QtQuick
import Morvane

Frame {
    objectName: "menu"
    y: Math.round(((parent?.height ?? 0) - height) / 2) - 28
    width: 960
    height: 560

    StatsPage {}
    InventoryPage {}
}
