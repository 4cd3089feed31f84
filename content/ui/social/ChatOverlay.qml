// The newest chat lines, over the world. The pointer goes through them.
import QtQuick
import QtQuick.Layouts
import Morvane

List {
    id: overlay
    property int size: 14

    objectName: "overlay"
    height: contentHeight
    interactive: false
    gutter: 0
    spacing: 0

    Label {
        wrap: true
        outlined: true
        size: overlay.size
        padding: 2
        leftPadding: 7

        Rectangle {
            z: -1
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#c00d0a12" }
                GradientStop { position: 0.7; color: "#900d0a12" }
                GradientStop { position: 1; color: "#000d0a12" }
            }
        }
    }
}
