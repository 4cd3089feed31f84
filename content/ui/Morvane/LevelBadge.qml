// A brass tag with a label named "level", for the corner of a picture.
import QtQuick

Plate {
    readonly property alias label: label

    radius: height / 2
    color: Theme.brassLight
    shade: Theme.brass
    rim: Theme.night

    Label { id: label; objectName: "level"; anchors.centerIn: parent; size: 13; bold: true; color: "#2c1a0c" }
}
