// A question over its window, with room for children between the text and the two buttons.
import QtQuick
import QtQuick.Layouts
import Morvane

Overlay {
    property alias question: question.text
    property alias confirmText: confirm.text
    property alias confirmKind: confirm.kind
    default property alias extra: extra.data

    visible: false

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 440)
        padding: 20

        VBox {
            width: parent.width
            spacing: 16

            Paragraph { id: question; objectName: "question"; size: 17; centered: true }
            VBox { id: extra; visible: children.length > 0 }
            HBox {
                Button {
                    objectName: "cancel"
                    text: "Cancel"
                    implicitHeight: 42
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                Button {
                    id: confirm
                    objectName: "confirm"
                    text: "Confirm"
                    kind: Button.Danger
                    implicitHeight: 42
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
