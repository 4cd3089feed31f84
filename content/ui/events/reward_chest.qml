// The player's share of a castle's chest.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Frame {
    objectName: "rewardChest"
    title: "Reward Chest"
    width: 440
    height: 440

    VBox {
        anchors.fill: parent

        HBox {
            spacing: 12

            Picture {
                sprite: "Sprites/Monsters/RewardChest/idle"
                tight: true
                Layout.preferredWidth: 56
                Layout.preferredHeight: 48
            }
            Paragraph {
                text: "This share is yours alone. What you do not take before you leave is lost."
                color: Theme.muted
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "rewards"
                anchors.fill: parent
                emptyText: "The chest is empty."

                ListRow {
                    implicitHeight: 54

                    ItemIcon {}
                    Label { objectName: "name"; bold: true; Layout.fillWidth: true }
                    Button { objectName: "take"; text: "Take"; kind: Button.Primary; implicitHeight: 34 }
                }
            }
        }
    }
}
