// The buttons beside the minimap.
import QtQuick
import Morvane

Row {
    id: bar
    property int size: 44

    objectName: "menuBar"
    spacing: 6

    component Icon: Button { width: bar.size; height: bar.size; radius: 8 }

    Icon { objectName: "playerInformation"; sprite: "Images/Menu/Friends"; kind: Button.Primary; visible: false }
    Icon {
        id: pvp
        property bool on: false
        objectName: "pvp"
        kind: on ? Button.Danger : Button.Plain

        Picture { anchors { fill: parent; margins: 5 } sprite: "Images/Menu/Pvp"; opacity: pvp.on ? 1 : 0.4 }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 1 }
            text: "PvP"
            size: 12
            bold: true
            outlined: true
            color: pvp.on ? Theme.text : Theme.muted
        }
    }
    Icon { objectName: "openOptions"; sprite: "Images/Menu/Options" }
    Icon {
        objectName: "openCommands"

        Glyph {
            anchors.centerIn: parent
            size: bar.size * 0.6
            path: "M2.5 4h11M2.5 8h11M2.5 12h11"
            color: Theme.brassLight
        }
    }
}
