// A window: a centred panel with a label named "title" and a button named "close".
import QtQuick

Panel {
    id: frame
    property alias title: caption.text
    property alias closable: close.visible

    z: Theme.windowLayer
    // Centred, unless that would put its top left corner under the hero's vitals, which lie over every window while
    // one is open (compact then): it moves down clear of them, and then right, as far as the screen has room.
    readonly property int roomX: (parent?.width ?? 0) - width
    readonly property int roomY: (parent?.height ?? 0) - height
    readonly property int vitalsRight: Theme.vitalsMargin + Theme.vitalsWidth
    readonly property int vitalsBottom: Theme.vitalsMargin + Theme.compactVitalsHeight
    readonly property int centredX: Math.round(roomX / 2)
    readonly property int centredY: Math.round(roomY / 2)
    readonly property bool underVitals: centredX < vitalsRight && centredY < vitalsBottom
    readonly property int lowered: underVitals ? Math.max(centredY, Math.min(vitalsBottom + Theme.gap, roomY)) : centredY
    x: underVitals && lowered < vitalsBottom ? Math.max(centredX, Math.min(vitalsRight + Theme.gap, roomX)) : centredX
    y: lowered
    topPadding: header.height + Theme.padding
    plate { trim: Theme.brassLight; trimShade: Theme.brassShade; trimWidth: 2; radius: 11; shadow: 22 }

    readonly property Item header: Item {
        parent: frame
        width: frame.width
        height: Theme.headerHeight

        Plate {
            anchors { fill: parent; margins: 3; bottomMargin: 0 }
            radius: 8
            color: "#4c3a4e"
            shade: "#00362c42"
        }
        Title {
            id: caption
            objectName: "title"
            anchors { fill: parent; leftMargin: 48; rightMargin: 48; topMargin: 6 }
            centered: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSize
        }
        Divider {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.bottom; margins: Theme.padding }
            ornate: true
        }
        Button {
            id: close
            objectName: "close"
            anchors { right: parent.right; rightMargin: 10; top: parent.top; topMargin: 10 }
            width: 30
            height: 30
            glyph: "close"
            kind: Button.Danger
        }
        Repeater {
            model: 4
            Glyph {
                required property int index
                x: index % 2 ? frame.width - size + 3 : -3
                y: index < 2 ? -3 : frame.height - size + 3
                size: 13
                shape: "diamond"
                filled: true
                color: index < 2 ? Theme.brassLight : Theme.brass
            }
        }
    }
}
