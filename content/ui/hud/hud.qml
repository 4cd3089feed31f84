// The heads-up display: what stays on the screen around the world, and the areas that other displays fill.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    id: hud
    property bool touch: false
    readonly property int margin: 12

    objectName: "hud"
    anchors.fill: parent
    z: Theme.hudLayer

    // The vitals lie above, over the windows; see vitals_layer.qml.
    Buffs { x: hud.margin; y: hud.margin + Theme.vitalsHeight + Theme.gap }
    Minimap { id: minimap; anchors { right: parent.right; top: parent.top; margins: hud.margin } }
    MenuBar {
        anchors { right: minimap.left; top: minimap.top; rightMargin: Theme.gap }
        size: hud.touch ? 58 : 44
    }
    Plate {
        anchors { right: minimap.right; top: minimap.bottom; topMargin: 5 }
        width: Math.max(minimap.width, readings.width + 12)
        height: 20
        color: Qt.alpha(Theme.night, 0.8)

        Row {
            id: readings
            anchors.centerIn: parent
            spacing: 7

            Label { objectName: "fps"; size: 12 }
            Label { objectName: "ping"; size: 12 }
            Label { objectName: "version"; size: 12 }
        }
    }
    Banner { anchors.horizontalCenter: parent.horizontalCenter; y: 136 }
    Bar {
        id: experience
        objectName: "experienceBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 17
        fill: 0
        color: Theme.experience
    }
    Item { objectName: "partyArea"; x: hud.margin; y: 168; width: 220; height: 300 }
    Column {
        objectName: "noticesArea"
        anchors.horizontalCenter: parent.horizontalCenter
        y: hud.margin
        width: 420
        spacing: 4
    }
    Item {
        objectName: "chatArea"
        anchors { bottom: experience.top; bottomMargin: Theme.gap }
        x: hud.touch ? 300 : hud.margin
        // On the desktop it keeps clear of the action bar in the middle, about 556 wide, on the narrowest screens.
        width: hud.touch ? 420 : Math.min(330, parent.width / 2 - 278 - x - Theme.gap)
        height: hud.touch ? 170 : 220
    }
    Item { objectName: "controlsArea"; anchors { fill: parent; margins: hud.margin; bottomMargin: 24 } }
}
