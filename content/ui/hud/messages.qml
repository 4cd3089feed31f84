// The three kinds of message, over every window. A message keeps clear of the open windows: it moves into the room
// above or below them, and where there is none, over the title of the topmost, which holds no control.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    id: messages
    readonly property int edge: 3

    property bool ready: false

    anchors.fill: parent
    z: Theme.messageLayer
    Component.onCompleted: ready = true
    onWidthChanged: place()
    onHeightChanged: place()

    // The panels of the windows that are shown, as rectangles of this item.
    function openWindows() {
        const found = []
        const add = item => {
            if (!item.visible || item.width <= 0 || item.height <= 0) return
            // A layout that fills the screen only holds its windows.
            if (item.width >= width && item.height >= height) {
                for (let i = 0; i < item.children.length; ++i) add(item.children[i])
                return
            }
            found.push(item.mapToItem(messages, 0, 0, item.width, item.height))
        }
        const roots = parent ? parent.children : []
        for (let i = 0; i < roots.length; ++i) {
            const root = roots[i]
            if (root !== messages && root.z >= Theme.windowLayer && root.z < Theme.messageLayer) add(root)
        }
        return found
    }

    // Called each frame while a message is shown.
    function place() {
        if (!ready) return
        notices.y = topFor(notices, 104, false)
        errors.y = topFor(errors, height - 112 - errors.height, true)
    }

    // The top of a column of this width and height: where it likes to be, else in the nearest room that no window
    // takes, else over the header of the highest window.
    function topFor(column, preferred, below) {
        const left = (width - column.width) / 2, right = left + column.width, tall = column.height
        const windows = openWindows().filter(w => w.x < right && w.x + w.width > left)
        const free = y => windows.every(w => y + tall <= w.y || y >= w.y + w.height)
        const fits = y => y >= edge && y + tall <= height - edge && free(y)
        if (fits(preferred)) return preferred
        const above = windows.map(w => w.y - tall - edge), under = windows.map(w => w.y + w.height + edge)
        const tries = (below ? under.concat(above) : above.concat(under)).sort((a, b) => Math.abs(a - preferred)
                                                                                    - Math.abs(b - preferred))
        for (const y of tries) {
            if (fits(y)) return y
        }
        const highest = windows.reduce((top, w) => Math.min(top, w.y), height)
        return Math.max(edge, highest + (Theme.headerHeight - tall) / 2)
    }

    component Message: Label {
        id: message
        visible: false
        size: 18
        bold: true
        wrap: true
        centered: true
        outlined: true
        padding: 5
        Layout.fillWidth: true

        Plate {
            objectName: "plate"
            anchors.centerIn: parent
            z: -1
            width: message.contentWidth + 36
            height: message.height
            radius: 15
            color: "#dc15121c"
            trim: Qt.alpha(message.color, 0.5)
            trimWidth: 1
        }
    }

    VBox {
        id: notices
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        width: 640
        spacing: 4
        onHeightChanged: messages.place()

        Message { objectName: "serverMessage"; color: Theme.brassLight }
        Message { objectName: "gameMessage" }
    }
    VBox {
        id: errors
        anchors.horizontalCenter: parent.horizontalCenter
        y: messages.height - 112 - height
        width: 560
        onHeightChanged: messages.place()

        Message { objectName: "errorMessage"; color: Theme.bad }
    }
}
