// A dark brass-edged surface that stops the pointer. Without a size it wraps its first child.
import QtQuick

Item {
    default property alias content: inside.data
    property int padding: Theme.padding
    property int topPadding: padding
    property alias plate: plate
    readonly property Item first: inside.children[0] ?? null

    implicitWidth: (first?.implicitWidth ?? 0) + 2 * padding
    implicitHeight: (first?.implicitHeight ?? 0) + padding + topPadding

    Shield {}
    Plate {
        id: plate
        anchors.fill: parent
        radius: 9
        color: Theme.panel
        shade: Theme.panelShade
        trim: Theme.panelTrim
        trimShade: Theme.panelTrimShade
        trimWidth: 1.5
        rim: Theme.night
        shine: 0.07
        shadow: 10
    }
    Item {
        id: inside
        anchors { fill: parent; margins: parent.padding; topMargin: parent.topPadding }
    }
}
