// A clickable, selectable line of a list. Its children stand side by side.
import QtQuick

ClickArea {
    id: row
    default property alias content: box.data
    property bool selected: false

    implicitHeight: Math.max(Theme.controlHeight, box.implicitHeight + 10)

    background: Plate {
        radius: 5
        color: row.selected ? "#5c462c" : row.down ? Theme.panelShade : row.hovered ? "#433a53" : "#322b3e"
        shade: Qt.darker(color, 1.2)
        trim: row.selected ? Theme.brass : row.hovered ? Theme.brassShade : Theme.raised
        trimWidth: 1
    }
    HBox {
        id: box
        anchors { fill: parent; margins: 5; leftMargin: 8; rightMargin: 8 }
        spacing: 10
    }
}
