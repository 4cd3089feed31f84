// The desktop's chat box, and what is left of it while it is hidden.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    objectName: "chat"
    anchors.fill: parent

    component Tool: Button { implicitHeight: 28 }

    ChatOverlay { width: parent.width; anchors { bottom: show.top; bottomMargin: 6 } }
    Button {
        id: show
        objectName: "show"
        anchors.bottom: parent.bottom
        width: 46
        height: 46
        radius: 8
        sprite: "Images/Menu/Chat"
    }
    Panel {
        objectName: "box"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 200
        padding: 8
        plate { color: "#ee2e2838"; shade: "#ee15121c" }

        VBox {
            anchors.fill: parent
            spacing: 5

            ChatTabs { size: 13; tabHeight: 25 }
            ChatLog { Layout.fillWidth: true; Layout.fillHeight: true; Layout.leftMargin: 3 }
            HBox {
                spacing: 4

                TextField {
                    objectName: "input"
                    placeholderText: "Press Enter to chat"
                    implicitHeight: 28
                    font.pixelSize: Theme.readable(14, screenScale.zoom)
                    Layout.fillWidth: true
                }
                Tool { objectName: "resize"; glyph: "resize" }
                Tool { objectName: "hide"; glyph: "minus" }
            }
        }
    }
}
