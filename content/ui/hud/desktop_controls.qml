// The desktop's action bar, and a button for each hot key of the heads-up display.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    objectName: "controls"
    anchors.fill: parent

    component Shortcut: Button {
        id: shortcut
        property string key
        width: 46
        height: 46
        radius: 8

        KeyCap { y: -7; text: shortcut.key }
    }

    Panel {
        objectName: "actionBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        padding: 9

        HBox {
            spacing: 5

            Repeater {
                model: 5
                ActionSlot { objectName: "skill" + index; key: index + 1 }
            }
            ActionSlot { objectName: "potion"; key: "E"; Layout.leftMargin: 9 }
            ActionSlot { objectName: "ether"; key: "R"; Layout.rightMargin: 9 }
            Column {
                spacing: 4

                SwitchSetButton { width: 92; height: 26 }
                AutoAttackButton { width: 92; height: 26 }
            }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 6

        Shortcut { objectName: "pickUp"; key: "G"; sprite: "Images/Menu/PickUp" }
        Shortcut { objectName: "statsShortcut"; key: "C"; sprite: "Images/Menu/Statistics" }
        Shortcut { objectName: "inventoryShortcut"; key: "I"; sprite: "Images/Menu/Inventory" }
        Shortcut { objectName: "professionsShortcut"; key: "P"; sprite: "Images/Menu/Professions" }
        Shortcut { objectName: "skillsShortcut"; key: "K"; sprite: "Images/Menu/Skills" }
    }
}
