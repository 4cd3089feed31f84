// The twelve equipment slots around a character's figure.
import QtQuick
import Morvane
import "../items"

Well {
    id: board
    readonly property int slotSize: 64

    objectName: "equipment"
    implicitWidth: 316
    implicitHeight: 5 * slotSize + 4 * Theme.gap + 2 * padding
    padding: 12

    component Socket: Slot {
        id: socket
        size: board.slotSize

        Picture {
            objectName: "slotImage"
            anchors { fill: parent; margins: 9 }
            sprite: "Images/Slots/" + socket.objectName
        }
        ItemIcon { anchors { fill: parent; margins: 2 } size: board.slotSize; socket: false; visible: false }
    }

    Plate {
        anchors { fill: parent; leftMargin: board.slotSize + Theme.gap; rightMargin: anchors.leftMargin; bottomMargin: anchors.leftMargin }
        radius: 10
        color: "#4b6a8c"
        shade: "#1d2436"
        trim: Theme.brassShade
        trimWidth: 1

        Picture {
            objectName: "portrait"
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 140)
            height: 200
            tight: true
        }
    }
    Column {
        spacing: Theme.gap

        Socket { objectName: "Helmet" }
        Socket { objectName: "Armor" }
        Socket { objectName: "Gloves" }
        Socket { objectName: "Pants" }
        Socket { objectName: "Boots" }
    }
    Column {
        anchors.right: parent.right
        spacing: Theme.gap

        Socket { objectName: "Wings" }
        Socket { objectName: "Necklace" }
        Socket { objectName: "LeftRing" }
        Socket { objectName: "RightRing" }
        Socket { objectName: "Pet" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Socket { objectName: "Weapon" }
        Socket { objectName: "OffHand" }
    }
}
