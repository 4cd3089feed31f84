// The character's portrait, name and level, with the bars of hit points and mana; `compact`, the bars alone beside a
// small portrait.
import QtQuick
import QtQuick.Layouts
import Morvane

Panel {
    property bool compact: false

    objectName: "vitals"
    width: Theme.vitalsWidth
    height: compact ? Theme.compactVitalsHeight : Theme.vitalsHeight
    padding: compact ? 7 : 10

    HBox {
        anchors.fill: parent
        spacing: 10

        Portrait {
            size: compact ? 38 : 68

            LevelBadge {
                anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                width: Math.max(24, label.implicitWidth + 10)
                height: 22
            }
        }
        VBox {
            spacing: 3

            Heading {
                objectName: "nickname"
                visible: !compact
                size: 17
                Layout.fillWidth: true
                Layout.preferredHeight: 20
            }
            Bar { objectName: "hpBar"; implicitHeight: compact ? 18 : 21; Layout.fillWidth: true }
            Bar { objectName: "manaBar"; implicitHeight: compact ? 18 : 21; color: Theme.mana; Layout.fillWidth: true }
        }
    }
}
