// The frame of the character's four pages.
import QtQuick
import Morvane

Frame {
    id: menu
    objectName: "menu"
    y: Math.round(((parent?.height ?? 0) - height) / 2) - 28
    width: 960
    height: 560

    Rectangle {
        parent: menu
        x: -menu.x
        y: -menu.y
        z: -1
        width: menu.parent?.width ?? 0
        height: menu.parent?.height ?? 0
        color: Qt.alpha(Theme.night, 0.4)
    }
    StatsPage {}
    InventoryPage {}
    ProfessionsPage {}
    SkillsPage {}
}
