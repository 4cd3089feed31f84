// The friend list.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    id: window
    objectName: "friendList"
    title: "Friends"
    width: 420
    height: 500

    VBox {
        anchors.fill: parent

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "friends"
                anchors.fill: parent
                emptyText: "Select a player to ask for their friendship."

                ListRow {
                    id: row
                    implicitHeight: 42

                    Dot { color: name.color; Layout.leftMargin: 4 }
                    Label { id: name; objectName: "name"; size: 16; bold: true; Layout.fillWidth: true }
                    Glyph { shape: "close"; color: row.hovered ? Theme.bad : Theme.faint }
                }
            }
        }
        HBox {
            Picture { sprite: "Images/Menu/Friends"; implicitWidth: 30; implicitHeight: 30 }
            Caption { text: "Green friends are online. Choose one to delete them."; Layout.fillWidth: true }
        }
    }
    Confirmation { objectName: "deleteQuestion"; parent: window }
}
