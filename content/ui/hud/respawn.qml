// Shown while the character is dead.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    anchors.fill: parent
    z: Theme.dialogLayer

    Item {
        objectName: "respawnPanel"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: "#5530060a" }
        Frame {
            title: "You have fallen"
            closable: false
            width: 380
            y: Math.round(parent.height / 2) + 50

            VBox {
                width: parent.width
                spacing: 12

                Paragraph { text: "Wait for a healer, or rise again in town."; centered: true }
                Button {
                    objectName: "respawn"
                    text: "Respawn"
                    kind: Button.Primary
                    implicitHeight: 44
                    Layout.fillWidth: true
                }
            }
        }
    }
}
