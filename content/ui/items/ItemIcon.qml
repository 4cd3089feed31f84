// An item's picture in a socket, on the colour and within the frame of its rarity; see item_icon_ui_controller.h.
import QtQuick
import Morvane

Item {
    id: icon
    property int size: 44
    property bool socket: true

    objectName: "icon"
    implicitWidth: size
    implicitHeight: size

    Plate {
        anchors.fill: parent
        visible: icon.socket
        color: Theme.well
        shade: Theme.socketShade
        trim: Theme.socketTrim
        trimShade: Theme.socketTrimShade
        trimWidth: 1
    }
    Plate { objectName: "rarityBackground"; anchors { fill: parent; margins: 1 } radius: 5; color: "transparent" }
    Picture { objectName: "itemImage"; anchors { fill: parent; margins: icon.size / 14 } }
    Picture { objectName: "rarityFrame"; anchors.fill: parent }
}
