// The current step of the main quest.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    objectName: "questLog"
    title: "Quest Log"
    width: 480

    component Progress: Label { size: 16; bold: true; Layout.fillWidth: true }

    VBox {
        width: parent.width
        spacing: 12

        HBox {
            spacing: 12

            Picture { sprite: "Images/Menu/Quest"; implicitWidth: 52; implicitHeight: 52 }
            Heading { id: name; objectName: "questTitle"; visible: text; size: 21; wrap: true; Layout.fillWidth: true }
            Paragraph {
                visible: !name.text
                text: "You have no quest in hand. Look for someone with a mark over their head."
                color: Theme.muted
            }
        }
        Paragraph { objectName: "questDescription"; visible: text; size: 16 }
        Well {
            visible: first.text || second.text
            padding: 12
            Layout.fillWidth: true

            VBox {
                width: parent.width

                Progress { id: first; objectName: "questProgressOne"; visible: text }
                Progress { id: second; objectName: "questProgressTwo"; visible: text }
            }
        }
    }
}
