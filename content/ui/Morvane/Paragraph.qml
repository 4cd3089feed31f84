// Running text that takes the width of its box.
import QtQuick.Layouts

Label {
    wrap: true
    lineHeight: 1.15
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
