// A character's figure in a brass setting.
import QtQuick
import Morvane

Plate {
    property int size: 68

    implicitWidth: size
    implicitHeight: size
    radius: 10
    color: "#5a7fa3"
    shade: "#27344d"
    trim: Theme.brassLight
    trimShade: Theme.brassShade
    trimWidth: 2
    rim: Theme.night

    Picture { objectName: "portrait"; anchors { fill: parent; margins: parent.size / 12 } tight: true }
}
