// The rows of a chat window: each message runs on from its sender's name, which can be clicked.
import QtQuick
import QtQuick.Layouts
import Morvane

List {
    id: log
    property int size: 14
    // Asks for earlier rows above the first.
    signal topReached

    function showEarlier() {
        if (following || !atYBeginning) return
        const before = contentHeight
        topReached()
        rows.forceLayout()
        contentY += contentHeight - before
    }

    objectName: "messages"
    followEnd: true
    spacing: 3
    onScrolled: showEarlier()

    Item {
        implicitHeight: message.implicitHeight

        FontMetrics { id: metrics; font: message.font }
        Label {
            id: message
            objectName: "message"
            width: parent.width
            wrap: true
            size: log.size
            // Its leading spaces are narrower than the name that lies over them.
            onLineLaidOut: line => {
                if (line.number > 0) return
                line.x = sender.width + 4 - metrics.advanceWidth(text.match(/^ */)[0])
                line.width = width - line.x
            }
        }
        ClickArea {
            id: sender
            objectName: "sender"
            width: name.implicitWidth
            height: name.implicitHeight

            Label {
                id: name
                text: sender.text
                size: log.size
                bold: true
                color: sender.hovered ? "white" : "#e3c983"
            }
        }
    }
}
