// Lies over a list that an acceptance has locked.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    property alias text: badge.text
    property alias stopsPointer: shield.visible

    anchors { fill: parent; margins: -Theme.gap }
    visible: false

    Shield { id: shield }
    Plate {
        anchors.fill: parent
        // A badge over what can still be read and touched only tints it; over what it locks, it dims it too.
        color: badge.text ? (shield.visible ? "#783f7a2f" : "#283f7a2f") : "#900d0a12"
        trim: badge.text ? Theme.good : "transparent"
        trimWidth: 2
    }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        visible: badge.text
        width: badge.implicitWidth + 28
        height: 24
        radius: 12
        color: Theme.agreed
        trim: Theme.good
        trimWidth: 1

        Label { id: badge; anchors.centerIn: parent; bold: true; size: 14 }
    }
}
