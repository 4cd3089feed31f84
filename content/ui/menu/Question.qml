// Asks for a yes or a no about something with a name and, perhaps, a picture.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    property alias note: note.text
    property alias yesKind: yes.kind

    closable: false
    width: 380

    VBox {
        width: parent.width

        Picture {
            objectName: "picture"
            visible: sprite
            implicitWidth: 60
            implicitHeight: 60
            Layout.alignment: Qt.AlignHCenter
        }
        Paragraph { objectName: "name"; size: 18; bold: true; centered: true }
        Paragraph { id: note; visible: text; centered: true; color: Theme.muted }
        HBox {
            Layout.topMargin: 6

            Button { objectName: "no"; text: "No"; implicitHeight: 42; Layout.fillWidth: true }
            Button {
                id: yes
                objectName: "yes"
                text: "Yes"
                kind: Button.Primary
                implicitHeight: 42
                Layout.fillWidth: true
            }
        }
    }
}
