// The three kinds of message, over every window.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    anchors.fill: parent
    z: Theme.messageLayer

    component Message: Label {
        id: message
        visible: false
        size: 18
        bold: true
        wrap: true
        centered: true
        outlined: true
        padding: 7
        Layout.fillWidth: true

        Plate {
            anchors.centerIn: parent
            z: -1
            width: message.contentWidth + 36
            height: message.height
            radius: 17
            color: "#dc15121c"
            trim: Qt.alpha(message.color, 0.5)
            trimWidth: 1
        }
    }

    VBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        width: 640
        spacing: 6

        Message { objectName: "serverMessage"; color: Theme.brassLight }
        Message { objectName: "gameMessage" }
    }
    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 112 }
        width: 560

        Message { objectName: "errorMessage"; color: Theme.bad }
    }
}
