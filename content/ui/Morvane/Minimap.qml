// The ground around the camera with the marks drawn on the world canvas, in a brass setting.
import QtQuick
import Morvane.Native

Item {
    id: minimap
    property real radius: 12

    implicitWidth: 168
    implicitHeight: 168

    Shield {}
    Plate { anchors.fill: parent; radius: minimap.radius; color: Theme.night; shadow: 10 }
    MinimapItem { anchors { fill: parent; margins: 2 } radius: minimap.radius - 2 }
    Plate {
        anchors.fill: parent
        radius: minimap.radius
        trim: Theme.brassLight
        trimShade: Theme.brassShade
        trimWidth: 3
        rim: Theme.night
    }
}
