// The character's portrait, name and level, with the bars of hit points and mana.
import QtQuick
import QtQuick.Layouts
import Morvane

Panel {
    objectName: "vitals"
    width: 300
    height: 88
    padding: 10

    HBox {
        anchors.fill: parent
        spacing: 10

        Portrait {
            LevelBadge {
                anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                width: Math.max(24, label.implicitWidth + 10)
                height: 22
            }
        }
        VBox {
            spacing: 3

            Heading { objectName: "nickname"; size: 17; Layout.fillWidth: true; Layout.preferredHeight: 20 }
            Bar { objectName: "hpBar"; implicitHeight: 21; Layout.fillWidth: true }
            Bar { objectName: "manaBar"; implicitHeight: 21; color: Theme.mana; Layout.fillWidth: true }
        }
    }
}
