// The phone's chat: two buttons, the chat window that one opens and the quick messages of the other.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    objectName: "chat"
    anchors.fill: parent

    component Opener: Button { width: 62; height: 62; radius: 31; spriteSize: 40 }

    ChatOverlay { size: 17; width: parent.width; anchors { bottom: buttons.top; bottomMargin: Theme.gap } }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        spacing: 10

        Opener { objectName: "openChatWindow"; sprite: "Images/Menu/Chat" }
        Opener { objectName: "openQuickMessages"; text: "Hi!"; size: 21 }
    }
    Panel {
        objectName: "box"
        visible: false
        anchors { bottom: buttons.top; bottomMargin: Theme.gap }
        width: parent.width + 60
        height: 400
        padding: 12

        VBox {
            anchors.fill: parent

            // On top, where the phone's keyboard does not cover it.
            HBox {
                TextField {
                    objectName: "input"
                    placeholderText: "Tap to chat"
                    implicitHeight: 48
                    font.pixelSize: 18
                    Layout.fillWidth: true
                }
                Button { objectName: "closeChat"; glyph: "close"; kind: Button.Danger; implicitWidth: 48; implicitHeight: 48 }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ChatLog { anchors.fill: parent; size: 18 }
            }
        }
    }
    Panel {
        id: quick
        property string choice
        signal picked

        objectName: "quickMessages"
        visible: false
        anchors { bottom: buttons.top; bottomMargin: Theme.gap }
        width: parent.width
        padding: 12

        GridLayout {
            width: parent.width
            columns: 2
            rowSpacing: 6
            columnSpacing: 6

            Repeater {
                model: ["Hello!", "Thank you!", "Yes", "No", "Help!", "Follow me", "Wait here", "Goodbye!"]
                Button {
                    text: modelData
                    size: 18
                    implicitHeight: 52
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: {
                        quick.choice = text
                        quick.picked()
                    }
                }
            }
        }
    }
}
