// Rows that a controller makes from the template written inside it. Several `columns` make it a grid.
import QtQuick

Scroller {
    id: list
    default property Component row
    property int columns: 1
    property int spacing: 4
    // Whether rows share the width evenly or keep their own.
    property bool stretch: true
    property string emptyText
    readonly property alias rows: grid
    readonly property real rowWidth: Math.floor((innerWidth - (columns - 1) * spacing) / columns)

    function add() {
        const made = row.createObject(grid)
        if (stretch) made.width = Qt.binding(() => list.rowWidth)
        return made
    }

    implicitWidth: stretch ? 200 : grid.implicitWidth + gutter

    Grid { id: grid; columns: list.columns; spacing: list.spacing }
    Caption {
        width: list.width
        height: list.height
        visible: text && grid.visibleChildren.length === 0
        text: list.emptyText
        centered: true
        size: Theme.textSize
    }
}
