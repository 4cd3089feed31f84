// A skill or a draught, with its hot `key`, its amount and its cooldown.
import QtQuick
import Morvane

Item {
    id: slot
    property int size: 56
    property string key

    implicitWidth: size
    implicitHeight: size

    Shield {}
    Slot { objectName: "button"; anchors.fill: parent; radius: 8 }
    Picture { objectName: "picture"; anchors { fill: parent; margins: 3 } }
    KeyCap { text: slot.key }
    Label {
        objectName: "amount"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 5; bottomMargin: 2 }
        size: slot.size / 4
        bold: true
        outlined: true
    }
    Cooldown {}
}
