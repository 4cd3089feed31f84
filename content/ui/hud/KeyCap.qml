// Names the hot key of the button in whose corner it lies.
import QtQuick
import Morvane

Plate {
    property alias text: key.text

    x: -2
    y: -3
    visible: text
    width: 18
    height: 18
    radius: 4
    color: Theme.raised
    shade: Theme.well
    trim: Theme.brassShade
    trimWidth: 1

    Label { id: key; anchors.centerIn: parent; size: 12; bold: true; color: Theme.brassLight }
}
