// The five channel tabs of a chat window.
import QtQuick
import QtQuick.Layouts
import Morvane

HBox {
    id: tabs
    property int size: 14
    property int tabHeight: 34
    property bool even: false

    spacing: 3

    Repeater {
        model: ["All", "Local", "Party", "Guild", "Whisper"]
        Tab {
            objectName: modelData.toLowerCase() + "Tab"
            text: modelData
            size: tabs.size
            implicitHeight: tabs.tabHeight
            Layout.preferredWidth: tabs.even ? 1 : implicitWidth
        }
    }
}
