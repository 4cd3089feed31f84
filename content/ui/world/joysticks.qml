// The two kinds of touch movement. They lie under the heads-up display, in its free bottom left corner.
import QtQuick
import Morvane

Item {
    anchors.fill: parent
    z: Theme.hudLayer - 1

    Joystick {
        objectName: "fixedJoystick"
        anchors { left: parent.left; bottom: parent.bottom; margins: 44 }
        reach: 72
    }
    Joystick {
        objectName: "floatingJoystick"
        anchors { left: parent.left; bottom: parent.bottom }
        width: parent.width * 0.38
        height: parent.height * 0.6
        reach: 72
        floating: true
        visible: false
    }
}
