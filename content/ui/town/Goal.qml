// What a quest asks for: a picture, a `text` and, when it is `counted`, a bar named "progress".
import QtQuick
import QtQuick.Layouts
import Morvane

Well {
    id: goal
    property alias sprite: picture.sprite
    property alias text: label.text
    property bool counted: false

    visible: text
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    HBox {
        anchors.fill: parent
        spacing: 12

        Picture { id: picture; tight: true; Layout.preferredWidth: 56; Layout.preferredHeight: 52 }
        VBox {
            spacing: 4

            Label { id: label; bold: true; Layout.fillWidth: true }
            Bar {
                objectName: "progress"
                visible: goal.counted
                color: fill < 1 ? Theme.experience : Theme.complete
                Layout.fillWidth: true
            }
        }
    }
}
