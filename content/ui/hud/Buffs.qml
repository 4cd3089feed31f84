// The icons of the active buffs. Each can show its name and its last seconds.
import QtQuick
import Morvane

List {
    objectName: "buffs"
    width: 420
    height: 40
    columns: 15
    stretch: false
    clip: false

    ClickArea {
        width: 38
        height: 38
        z: name.visible ? 1 : 0

        Plate { anchors.fill: parent; color: Theme.night; shadow: 4 }
        Picture { objectName: "picture"; anchors.fill: parent }
        Label { objectName: "timeLeft"; anchors.fill: parent; size: 20; centered: true; bold: true; outlined: true }
        Label {
            id: name
            objectName: "name"
            anchors.top: parent.bottom
            visible: false
            size: 14
            bold: true
            outlined: true
        }
    }
}
