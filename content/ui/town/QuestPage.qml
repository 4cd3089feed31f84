// One step of the main quest: what is said, what is asked, what it pays, and "accept" and "complete"; see quest_page.h.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    property alias heading: heading.text
    property alias speech: speech.text
    property alias first: first
    property alias second: second

    anchors.fill: parent
    visible: false

    Heading { id: heading; size: 22 }
    Speech { id: speech }
    Spacer {}
    HBox {
        visible: first.text

        Goal { id: first; objectName: "first" }
        Goal { id: second; objectName: "second" }
    }
    Divider { Layout.topMargin: 4 }
    HBox {
        Layout.minimumHeight: 48
        Layout.maximumHeight: 48

        VBox {
            spacing: 2

            Caption { text: "Reward" }
            List {
                objectName: "reward"
                columns: 4
                spacing: 12
                stretch: false
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 24

                Row {
                    spacing: 4

                    Picture { objectName: "icon"; width: 24; height: 24 }
                    Label { objectName: "amount"; height: 24; size: 14 }
                }
            }
        }
        Button { objectName: "accept"; text: "Accept"; kind: Button.Primary; implicitWidth: 120; implicitHeight: 40 }
        Button { objectName: "complete"; text: "Complete"; color: Theme.agreed; implicitWidth: 120; implicitHeight: 40 }
    }
}
