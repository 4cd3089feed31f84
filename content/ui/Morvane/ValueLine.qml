// A value, its `text`, at the right of a line that begins with its `caption`.
import QtQuick
import QtQuick.Layouts

Label {
    property alias caption: name.text
    property alias captionColor: name.color

    bold: true
    horizontalAlignment: Text.AlignRight
    leftPadding: name.implicitWidth + Theme.gap
    Layout.fillWidth: true

    Label { id: name; height: parent.height; size: parent.size; color: Theme.muted }
}
