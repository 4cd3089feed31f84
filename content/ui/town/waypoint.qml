// A waystone's eight destinations, each named after its WarpPoint.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    component Destination: ClickArea {
        id: place
        property color ground
        property string look
        property int level
        property int cost

        implicitWidth: 168
        implicitHeight: 176

        background: Plate {
            radius: 8
            color: place.down ? Qt.darker(place.ground, 1.3) : place.hovered ? Qt.lighter(place.ground, 1.25) : place.ground
            shade: Theme.well
            trim: place.hovered ? Theme.brassLight : Theme.brassShade
            trimWidth: place.hovered ? 2 : 1
            rim: Theme.night
        }
        VBox {
            anchors { fill: parent; margins: 12 }
            spacing: 4

            Picture {
                sprite: place.look
                tight: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 4
            }
            Heading { text: place.text; size: 17; centered: true; Layout.fillWidth: true }
            HBox {
                spacing: 3

                Caption { text: place.level ? "Level " + place.level : "Any level"; Layout.fillWidth: true }
                Picture { sprite: "Images/Coins"; implicitWidth: 20; implicitHeight: 20 }
                Label { text: place.cost; size: 14; bold: true }
            }
        }
    }

    objectName: "waypoint"
    title: "Waystone"

    VBox {
        GridLayout {
            columns: 4
            columnSpacing: 10
            rowSpacing: 10

            Destination { objectName: "Zaver"; text: "Zaver Outpost"; ground: "#4f8a45"; look: "Sprites/Town/Waystone" }
            Destination {
                objectName: "CaveOne"
                text: "Cave 1"
                ground: "#7a5a38"
                look: "Sprites/Monsters/GoblinDigger/idle"
            }
            Destination {
                objectName: "CaveTwo"
                text: "Cave 2"
                ground: "#3f62a0"
                look: "Sprites/Monsters/CrystalBeetle/idle"
            }
            Destination {
                objectName: "Jungle1"
                text: "Jungle Edge"
                ground: "#2f7d55"
                look: "Sprites/Monsters/DartFrog/idle"
            }
            Destination {
                objectName: "Jungle2"
                text: "Jungle Heart"
                ground: "#287050"
                look: "Sprites/Monsters/Lizardman/idle"
            }
            Destination {
                objectName: "Jungle3"
                text: "Jungle's End"
                ground: "#22634f"
                look: "Sprites/Monsters/GoldenEagle/idle"
            }
            Destination {
                objectName: "LostCastle"
                text: "Lost Castle"
                ground: "#5f5a80"
                look: "Sprites/Monsters/Gargoyle/idle"
            }
            Destination {
                objectName: "LostDungeon"
                text: "Lost Dungeon"
                ground: "#8f3a2c"
                look: "Sprites/Monsters/Minotaur/idle"
            }
        }
        Item {
            implicitHeight: 26
            Layout.fillWidth: true

            Label {
                anchors.centerIn: parent
                visible: !message.visible
                text: "The stone hums. Where to?"
                color: Theme.muted
            }
            Label {
                id: message
                objectName: "message"
                anchors.centerIn: parent
                size: 17
                bold: true
                color: Theme.bad
            }
        }
    }
}
