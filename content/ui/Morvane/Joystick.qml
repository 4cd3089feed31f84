// An on-screen stick. A `floating` one appears wherever its area is touched.
import QtQuick

MultiPointTouchArea {
    id: stick
    property bool floating: false
    property real reach: 64
    readonly property real deadZone: 0.15
    readonly property point center: floating && finger.pressed ? Qt.point(finger.startX, finger.startY)
                                                               : Qt.point(width / 2, height / 2)
    readonly property vector2d pull: finger.pressed && visible
        ? Qt.vector2d(finger.x - center.x, finger.y - center.y).times(1 / reach) : Qt.vector2d(0, 0)
    readonly property vector2d tilt: pull.length() > 1 ? pull.normalized() : pull
    readonly property real horizontal: tilt.length() > deadZone ? tilt.x : 0
    readonly property real vertical: tilt.length() > deadZone ? -tilt.y : 0

    implicitWidth: 2 * reach + 40
    implicitHeight: implicitWidth
    maximumTouchPoints: 1
    touchPoints: TouchPoint { id: finger }

    Plate {
        x: stick.center.x - radius
        y: stick.center.y - radius
        width: 2 * radius
        height: width
        radius: stick.reach + 14
        visible: !stick.floating || finger.pressed
        color: "#701e1a27"
        trim: "#c0f6dc86"
        trimShade: "#c08a5f20"
        trimWidth: 2.5

        Plate {
            x: parent.radius - radius + stick.tilt.x * stick.reach
            y: parent.radius - radius + stick.tilt.y * stick.reach
            width: 2 * radius
            height: width
            radius: 33
            color: Theme.brassLight
            shade: Theme.brassShade
            rim: Theme.night
            shine: 0.4
            shadow: 6
        }
    }
}
