// The whole chat history, with the time of each line.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    objectName: "chatPage"
    title: "Chat"
    width: 720
    height: 540

    VBox {
        anchors.fill: parent

        ChatTabs { size: 16; tabHeight: 40; even: true }
        Well {
            padding: 12
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChatLog { anchors.fill: parent; size: 16; spacing: 5; emptyText: "Nothing has been said here yet." }
        }
        HBox {
            TextField {
                objectName: "input"
                placeholderText: "Say something, or click a name to whisper"
                implicitHeight: 42
                Layout.fillWidth: true
            }
            Button { objectName: "send"; text: "Send"; kind: Button.Primary; implicitWidth: 110; implicitHeight: 42 }
        }
    }
}
