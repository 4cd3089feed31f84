// The servers to choose from, each with a lamp that says whether it answers.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    title: "Choose a server"
    closable: false
    width: 380
    height: 430

    VBox {
        anchors.fill: parent
        spacing: 12

        List {
            objectName: "servers"
            Layout.fillWidth: true
            Layout.fillHeight: true
            gutter: 0
            spacing: 7

            ListRow {
                height: 52

                Rectangle {
                    objectName: "dot"
                    Layout.leftMargin: 8
                    implicitWidth: 14
                    implicitHeight: 14
                    radius: 7
                    border { color: Theme.night; width: 2 }
                }
                Label { objectName: "name"; size: 18; bold: true; Layout.fillWidth: true }
                Glyph { shape: "right"; color: Theme.brassLight; visible: enabled; Layout.rightMargin: 6 }
            }
        }
        HBox {
            Button { objectName: "website"; text: "Website"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Button { objectName: "chat"; text: "Community"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
