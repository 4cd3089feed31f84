// The nine great beasts, each named as the server names it, with a label "state".
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    component Notice: Well {
        id: notice
        property string lair

        implicitWidth: 164
        implicitHeight: 190

        VBox {
            anchors.fill: parent
            spacing: 1

            Picture {
                sprite: notice.objectName ? "Sprites/Monsters/" + notice.objectName.replace(" ", "") + "/idle" : ""
                tight: true
                frame: 0
                opacity: state.text === "alive" ? 1 : 0.45
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 4
            }
            Heading { text: notice.objectName; size: 17; centered: true; Layout.fillWidth: true }
            Caption { text: notice.lair; centered: true; Layout.fillWidth: true }
            Label { id: state; objectName: "state"; size: 16; bold: true; centered: true; Layout.fillWidth: true }
        }
    }

    objectName: "huntingBoard"
    title: "Hunting Board"

    VBox {
        HBox {
            Heading { text: "Mythical beasts" }
            Spacer {}
            Caption { text: "They invade at 10:00 and 20:00 UTC" }
        }
        HBox {
            Notice { objectName: "Eikthyrnir"; lair: "Valley of Zaver" }
            Notice { objectName: "Cerber"; lair: "Cave 1" }
            Notice { objectName: "Odin"; lair: "Cave 2" }
            Notice { objectName: "Baba Yaga"; lair: "Jungle" }
            Notice { objectName: "Lich"; lair: "Lost Castle" }
        }
        HBox {
            Layout.topMargin: 4

            Heading { text: "Lords of the wilds" }
            Spacer {}
            Caption { text: "They always come back. Bring a party" }
        }
        HBox {
            Notice { objectName: "Beholder"; lair: "Cave 2"; Layout.fillWidth: true }
            Notice { objectName: "Phoenix"; lair: "Jungle"; Layout.fillWidth: true }
            Notice { objectName: "Wurgoth"; lair: "Lost Castle"; Layout.fillWidth: true }
            Notice { objectName: "Ifrit"; lair: "Lost Dungeon"; Layout.fillWidth: true }
        }
    }
}
