// A rule that fades at its ends; `ornate` makes it brass with a jewel in the middle.
import QtQuick
import QtQuick.Layouts

Item {
    id: divider
    property bool ornate: false
    readonly property color ink: ornate ? Theme.brass : Theme.line

    implicitHeight: ornate ? 10 : 3
    Layout.fillWidth: true

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: Math.ceil(screenScale.zoom - 0.25) / screenScale.zoom
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(divider.ink, 0) }
            GradientStop { position: 0.25; color: divider.ink }
            GradientStop { position: 0.75; color: divider.ink }
            GradientStop { position: 1; color: Qt.alpha(divider.ink, 0) }
        }
    }
    Glyph {
        anchors.centerIn: parent
        visible: parent.ornate
        size: 11
        shape: "diamond"
        filled: true
        color: Theme.brassLight
    }
}
