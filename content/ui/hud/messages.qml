// The three kinds of message, over every window. A message keeps clear of the open windows: it moves into the room
// above or below them, the two notices side by side where stacked they would not fit, and where there is no room at
// all, over the header of the topmost, which holds no control.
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
        const windows = openWindows()
        const shown = [serverMessage, gameMessage].filter(m => m.visible)
        // Side by side the notices need less room, but more of the width.
        const rowGap = notices.columnSpacing, columnGap = notices.rowSpacing
        const rowWidth = shown.reduce((sum, m) => sum + Math.min(m.implicitWidth, notices.widest), 0)
            + rowGap * Math.max(0, shown.length - 1)
        const rowTall = shown.reduce((tall, m) => Math.max(tall, m.height), 0)
        const columnTall = shown.reduce((sum, m) => sum + m.height, 0) + columnGap * Math.max(0, shown.length - 1)
        let side = false
        let top = roomFor(windows, notices.columnWidth, columnTall, 104, false)
        if (top === null && shown.length > 1) {
            top = roomFor(windows, rowWidth, rowTall, 104, false)
            side = top !== null
        }
        if (top === null) top = overHeader(windows, notices.columnWidth, columnTall)
        notices.side = side
        notices.y = top
        const noticesWidth = side ? rowWidth : notices.columnWidth, noticesTall = side ? rowTall : columnTall
        // The errors keep clear of the notices as of the windows.
        const taken = shown.length ? windows.concat([Qt.rect((width - noticesWidth) / 2, top, noticesWidth,
                                                             noticesTall)]) : windows
        const preferred = height - 112 - errors.height
        const errorsTop = roomFor(taken, errors.width, errors.height, preferred, true)
        errors.y = errorsTop !== null ? errorsTop : overHeader(windows, errors.width, errors.height)
    }

    // The top of a column of this width and height, centred: where it likes to be, else in the nearest room that no
    // window takes; null where there is none.
    function roomFor(windows, wide, tall, preferred, below) {
        const left = (width - wide) / 2, right = left + wide
        const across = windows.filter(w => w.x < right && w.x + w.width > left)
        const free = y => across.every(w => y + tall <= w.y || y >= w.y + w.height)
        const fits = y => y >= edge && y + tall <= height - edge && free(y)
        if (fits(preferred)) return preferred
        const above = across.map(w => w.y - tall - edge), under = across.map(w => w.y + w.height + edge)
        const tries = (below ? under.concat(above) : above.concat(under)).sort((a, b) => Math.abs(a - preferred)
                                                                                   - Math.abs(b - preferred))
        for (const y of tries) {
            if (fits(y)) return y
        }
        return null
    }

    // Where nothing has room: over the header of the highest window that the column crosses.
    function overHeader(windows, wide, tall) {
        const left = (width - wide) / 2, right = left + wide
        const across = windows.filter(w => w.x < right && w.x + w.width > left)
        const highest = across.reduce((top, w) => Math.min(top, w.y), height)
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

    GridLayout {
        id: notices
        readonly property int columnWidth: 640
        // The widest that a notice beside another may be.
        readonly property int widest: 420
        // Side by side, where a column of them would lie on a window.
        property bool side: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        width: side ? implicitWidth : columnWidth
        columns: side ? 2 : 1
        rowSpacing: 4
        columnSpacing: 12
        onHeightChanged: messages.place()

        Message {
            id: serverMessage
            objectName: "serverMessage"
            color: Theme.brassLight
            Layout.fillWidth: !notices.side
            Layout.maximumWidth: notices.side ? notices.widest : -1
        }
        Message {
            id: gameMessage
            objectName: "gameMessage"
            Layout.fillWidth: !notices.side
            Layout.maximumWidth: notices.side ? notices.widest : -1
        }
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
