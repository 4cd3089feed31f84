// The name of the region that the character has entered.
import QtQuick
import Morvane

Rectangle {
    objectName: "banner"
    width: 760
    height: 76
    visible: false
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
        GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.6) }
        GradientStop { position: 0.7; color: Qt.alpha(Theme.night, 0.6) }
        GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
    }

    Divider { width: parent.width; anchors.verticalCenter: parent.top; ornate: true }
    Title { objectName: "mapName"; anchors { fill: parent; topMargin: 4 } size: 42; centered: true; color: "white" }
    Divider { width: parent.width; anchors.verticalCenter: parent.bottom; ornate: true }
}
