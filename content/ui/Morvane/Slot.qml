// A clickable socket for an icon. `color` tints the `sprite`; `text` is a count or a key in its corner.
import QtQuick

ClickArea {
    id: slot
    property alias sprite: picture.sprite
    property alias color: picture.color
    property bool selected: false
    property int size: 52
    property real radius: 7

    implicitWidth: size
    implicitHeight: size

    background: Plate {
        radius: slot.radius
        color: slot.down ? Theme.night : Theme.well
        shade: slot.hovered ? Theme.raised : Theme.socketShade
        trim: slot.selected ? Theme.brassLight : slot.hovered ? Theme.brass : Theme.socketTrim
        trimShade: slot.selected || slot.hovered ? Theme.brass : Theme.socketTrimShade
        trimWidth: slot.selected ? 2 : 1.5
        rim: Theme.night
    }
    Picture { id: picture; anchors { fill: parent; margins: 4 } opacity: enabled ? 1 : 0.4 }
    Label {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 5; bottomMargin: 3 }
        z: 1
        text: slot.text
        size: Theme.smallSize
        bold: true
        outlined: true
    }
}
