// A gauge with a `fill` from 0 to 1 and an optional `text` across it.
import QtQuick

Item {
    id: bar
    property real fill: 1
    property color color: Theme.health
    property alias text: caption.text
    readonly property real radius: Math.min(5, height / 2)

    implicitWidth: 160
    implicitHeight: 20

    Plate {
        anchors.fill: parent
        radius: bar.radius
        color: Theme.night
        shade: Theme.panelShade
        trim: Theme.socketTrim
        trimShade: Theme.socketTrimShade
        trimWidth: 1
    }
    Plate {
        anchors { fill: parent; margins: 2 }
        radius: bar.radius - 1.5
        fill: bar.fill
        color: Qt.lighter(bar.color, 1.2)
        shade: Qt.darker(bar.color, 1.45)
        shine: 0.3
    }
    Label {
        id: caption
        anchors.fill: parent
        centered: true
        outlined: true
        bold: true
        size: Math.min(13, bar.height - 3)
    }
}
