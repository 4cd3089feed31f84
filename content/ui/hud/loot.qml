// The contents of a chest. A click beside the window closes it.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Item {
    objectName: "lootWindow"
    anchors.fill: parent
    z: Theme.windowLayer

    MouseArea { objectName: "closeRegion"; anchors.fill: parent }
    Frame {
        objectName: "frame"
        title: "Loot"
        x: Math.round(parent.width / 2) + 70
        width: 400
        height: 400

        VBox {
            anchors.fill: parent

            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "entries"
                    anchors.fill: parent
                    gutter: overflows ? 12 : 0

                    ListRow {
                        ItemIcon {}
                        Paragraph { objectName: "name"; bold: true; lineHeight: 1 }
                        Button { objectName: "take"; text: "Take"; size: 14 }
                    }
                }
            }
            ValueLine { objectName: "timer"; caption: "Belongs to other players for"; color: Theme.bad }
            Button {
                objectName: "pickAll"
                text: "Take all"
                kind: Button.Primary
                implicitHeight: 42
                Layout.fillWidth: true
            }
        }
    }
}
