// Picks one of its `options` from a list that opens over everything else.
import QtQuick

ClickArea {
    id: dropdown
    property var options: []
    property int currentIndex: 0
    property bool open: false

    text: options[currentIndex] ?? ""
    implicitWidth: 160
    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.TabFocus
    onClicked: open = !open && options.length > 0
    onVisibleChanged: open = false
    Keys.onUpPressed: currentIndex = Math.max(0, currentIndex - 1)
    Keys.onDownPressed: currentIndex = Math.max(0, Math.min(options.length - 1, currentIndex + 1))

    background: Plate {
        color: dropdown.hovered ? Theme.raised : Theme.panel
        shade: Theme.well
        trim: dropdown.open ? Theme.brassLight : dropdown.hovered ? Theme.brass : enabled ? Theme.brassShade : Theme.line
        trimWidth: 1

        FocusRing { visible: dropdown.visualFocus }
    }
    Label { anchors { fill: parent; leftMargin: 11; rightMargin: 30 } text: dropdown.text }
    Glyph {
        anchors { right: parent.right; rightMargin: 9; verticalCenter: parent.verticalCenter }
        shape: dropdown.open ? "up" : "down"
        color: enabled ? Theme.brassLight : Theme.faint
    }
    Loader {
        parent: dropdown.open ? screenScale.stage : dropdown
        anchors.fill: parent
        z: 100
        active: dropdown.open
        sourceComponent: MouseArea {
            id: outside
            readonly property point corner: dropdown.mapToItem(screenScale.stage, 0, 0)
            hoverEnabled: true
            onPressed: dropdown.open = false

            Panel {
                objectName: "dropdownOptions"
                readonly property real below: outside.corner.y + dropdown.height + 2
                x: outside.corner.x
                y: below + height < outside.height ? below : outside.corner.y - height - 2
                width: dropdown.width
                height: Math.min(implicitHeight, 280)
                padding: 5

                Scroller {
                    id: scroller
                    anchors.fill: parent
                    gutter: overflows ? 12 : 0

                    Column {
                        spacing: 2

                        Repeater {
                            model: dropdown.options
                            ListRow {
                                required property int index
                                required property string modelData
                                width: scroller.innerWidth
                                height: 30
                                selected: index === dropdown.currentIndex
                                onClicked: {
                                    const owner = dropdown
                                    const chosen = index
                                    owner.open = false
                                    owner.currentIndex = chosen
                                }

                                Label { text: modelData }
                            }
                        }
                    }
                }
            }
        }
    }
}
