// Switches the automatic attack; `color` is that of its lamp.
import QtQuick
import Morvane

Item {
    id: auto
    property alias text: caption.text
    property alias size: caption.size
    property color color

    objectName: "autoAttack"

    Button { objectName: "button"; anchors.fill: parent }
    Row {
        anchors.centerIn: parent
        spacing: 6

        Plate {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: auto.color
            rim: Theme.night
        }
        Label { id: caption; size: 13; bold: true }
    }
}
